// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on a world of two screens and one verb: everything it does
// comes from these tables, nothing from the real game's.
#include "partida_de_ensayo.h"
#include "sorteo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// The tiny world: a cellar with a box and a trapdoor, a roof with a
// neighbour who hands over a key, and "Tocar" as the only verb.
const Mundo &diminuto() {
    static const Mundo m{
        .pantallas =
            {
                {
                    .fondo = "sotano",
                    .limites = {300, 5000},
                    .adelante = {.destino = 2, .llegada = 1000},
                    .cosas = {{"Caja", {1000, 2000, 1000, 2000}},
                              {.nombre = "Trampilla", .caja = {3000, 3500, 500, 900}, .cierra = true}},
                    .ordenes =
                        {
                            {.claves = {"TOCAR CAJA CON LINTERNA"}, .lineas = {"Hay un gato dentro.", "Duerme."}},
                            {.claves = {"TOCAR TRAMPILLA"},
                             .lineas = {"Subo por la trampilla."},
                             .pantalla = 2,
                             .llegada = 600},
                            {.claves = {"TOCAR CAJA CON LLAVE", "TOCAR LLAVE CON CAJA"},
                             .si = "charlado",
                             .lineas = {"Abierta."},
                             .quitar = "Llave",
                             .dar = "Gato"},
                        },
                },
                {
                    .fondo = "azotea",
                    .limites = {400, 6000},
                    .atras = {.destino = 1, .llegada = 4400},
                    .cosas = {{.nombre = "Vecino", .caja = {2000, 2600, 800, 2400}, .cierra = true}},
                    .ordenes =
                        {
                            {.claves = {"TOCAR VECINO"}, .charla = "vecino"},
                            {.claves = {"TOCAR GATO CON VECINO"}, .si = "charlado", .gana = true},
                        },
                },
            },
        .globales = {},
        .verbos = {{"Tocar", "Tocar ", 2, "verboTocar", "tocar3", "tocar2"}},
        .charlas = {{.nombre = "vecino",
                     .pasos = {{Habla::Detective, {"¿Tiene una llave?"}},
                               {.quien = Habla::Otro, .lineas = {"Tome.", "Y no vuelva."}, .objeto = "Llave"}},
                     .marca = "charlado"}},
        .comodines = {},
        .mentiras = {},
        .negativas = {"No.", "Ni hablar.", "Tampoco."},
        .muerto = {"Nadie", 0, 0, 0},
        .inicio = {.pantalla = 1, .left = 2000, .top = 1500, .mensaje = "Hola.", .objeto = "Linterna"},
        .bordeDerecho = 4500,
        .bordeIzquierdo = 500,
    };
    return m;
}

// Centres of the things' boxes.
constexpr float kCaja[] = {1500, 1500}, kTrampilla[] = {3200, 700}, kVecino[] = {2300, 1600};

// A control shown or hidden, as the fake window notes it.
QString mando(Mando m, bool visible) { return QStringLiteral("mando %1 %2").arg(int(m)).arg(visible); }

}  // namespace

Q_DECLARE_METATYPE(nucleo::Orden)

// The tiny world driven through the game's orchestrator, seen only through the fake window.
class MundoDiminuto : public QObject {
    Q_OBJECT

private slots:
    void alEmpezar() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        for (Mando m : {Mando::FlechaDerecha, Mando::Menu, Mando::Detective})
            QVERIFY(v.visible(m));
        for (Mando m : {Mando::FlechaIzquierda, Mando::Muerto, Mando::Continuar, Mando::Cargando})
            QVERIFY(!v.visible(m));  // the cellar has no way out to the left
        QCOMPARE(v.fondoActual, 1);
        QCOMPARE(j.partida.estado().pantalla, 1);
        QCOMPARE(v.detLeft, 2000.f);
        QCOMPARE(v.detTop, 1500.f);
        QCOMPARE(v.dibujo, Fotograma::ParadoDerecha);
        QCOMPARE(v.lineas, QStringList{"Hola."});
        QCOMPARE(v.objetos, QStringList{"Linterna"});
        QCOMPARE(v.textoFrase, QString());
        QVERIFY(!v.algunReloj());
        QCOMPARE(v.fines, 0);
    }

    // The verb lights alone and waits; a plain thing takes " con " and keeps
    // it lit; the item completes the sentence and its row answers. The window
    // is told only of the verb that changes.
    void verboCosaYObjeto() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        j.partida.elegirVerbo(0);
        QCOMPARE(v.textoFrase, QString("Tocar "));
        QCOMPARE(v.encendidos, QSet<int>{0});
        QVERIFY(v.lineas.isEmpty());
        j.pulsar(kCaja);
        QCOMPARE(v.textoFrase, QString("Tocar Caja con "));
        QCOMPARE(v.encendidos, QSet<int>{0});
        QVERIFY(v.encendido(Reloj::Paseo));
        QCOMPARE(j.partida.paseo().destino(), 1500);
        QCOMPARE(v.etiqueta.texto, QString("Caja"));
        QVERIFY(v.etiqueta.visible);
        j.objeto("Linterna");
        QCOMPARE(v.textoFrase, QString("Tocar Caja con Linterna"));
        QCOMPARE(v.lineas, (QStringList{"Hay un gato dentro.", "Duerme."}));
        QVERIFY(v.encendidos.isEmpty());
        QVERIFY(!j.partida.frase().espera());
        QCOMPARE(v.objetos, QStringList{"Linterna"});
        QCOMPARE(v.verbosDichos, 2);  // lit, then put out: the others were off all along
    }

    // Pointing names this screen's things only, the tag just below the pointer.
    void senalar_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("box") << 1 << kCaja[0] << kCaja[1] << "Caja";
        QTest::newRow("trapdoor") << 1 << kTrampilla[0] << kTrampilla[1] << "Trampilla";
        QTest::newRow("bare cellar floor") << 1 << 4000.f << 3000.f << "";
        QTest::newRow("the neighbour's place in the cellar") << 1 << kVecino[0] << kVecino[1] << "";
        QTest::newRow("neighbour") << 2 << kVecino[0] << kVecino[1] << "Vecino";
        QTest::newRow("the box's place on the roof") << 2 << kCaja[0] << kCaja[1] << "";
    }
    void senalar() {
        QFETCH(int, pantalla);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, nombre);
        PartidaDeEnsayo j(diminuto());
        j.partida.situar(j.partida.situacion().en(pantalla));
        j.partida.moverEnEscena(x, y);
        QCOMPARE(j.vista.etiqueta.texto, nombre);
        QCOMPARE(j.vista.etiqueta.visible, !nombre.isEmpty());
        QCOMPARE(float(j.vista.etiqueta.left), x);
        QCOMPARE(float(j.vista.etiqueta.top), y + 400);
    }

    // A thing that closes completes the two-thing verb at once: through the
    // trapdoor, the messages cleared before the row's line.
    void entrarPorLaTrampilla() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        j.partida.elegirVerbo(0);
        j.pulsar(kTrampilla);
        QCOMPARE(v.textoFrase, QString("Tocar Trampilla"));
        QCOMPARE(j.partida.estado().pantalla, 2);
        QCOMPARE(v.fondoActual, 2);
        QCOMPARE(v.detLeft, 600.f);
        QCOMPARE(v.dibujo, Fotograma::ParadoDerecha);
        QVERIFY(!v.visible(Mando::FlechaDerecha));
        QVERIFY(!v.visible(Mando::Muerto));
        QCOMPARE(v.lineas, QStringList{"Subo por la trampilla."});
        QVERIFY(!v.encendido(Reloj::Paseo));  // the walk that the click began ends at the door
        QVERIFY(!v.etiqueta.visible);         // named in the cellar, not on the roof
        QVERIFY(v.encendidos.isEmpty());
    }

    // The right arrow walks to this world's edge and onto the roof, where the
    // cellar's last name is no longer shown; the roof has no way on, so no
    // right arrow, and pressing it anyway does nothing; the left arrow brings him back.
    void viaje() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        j.partida.moverEnEscena(kCaja[0], kCaja[1]);
        QVERIFY(v.etiqueta.visible);
        j.partida.elegirVerbo(0);
        j.partida.flecha(Lado::Derecha);
        QVERIFY(v.encendidos.isEmpty());
        QVERIFY(v.encendido(Reloj::FlechaDerecha));
        j.tics(Reloj::FlechaDerecha, 49);
        QCOMPARE(v.detLeft, 4450.f);
        QCOMPARE(v.fondoActual, 1);
        QVERIFY(v.etiqueta.visible);
        j.partida.tic(Reloj::FlechaDerecha);
        QVERIFY(!v.etiqueta.visible);
        QCOMPARE(v.textoLectura, QString("Prota.Left:  4450"));
        QCOMPARE(j.partida.estado().pantalla, 2);
        QCOMPARE(v.fondoActual, 2);
        QCOMPARE(v.detLeft, 1000.f);
        QCOMPARE(v.detTop, 1500.f);
        QVERIFY(!v.visible(Mando::FlechaDerecha));
        QVERIFY(v.visible(Mando::FlechaIzquierda));
        QVERIFY(!v.algunReloj());
        QCOMPARE(v.textoFrase, QString("Tocar "));  // the sentence waits across screens

        j.partida.elegirVerbo(0);
        j.partida.flecha(Lado::Derecha);
        QVERIFY(!v.algunReloj());
        QCOMPARE(v.encendidos, QSet<int>{0});
        j.tics(Reloj::FlechaDerecha, 30);
        QCOMPARE(v.detLeft, 1000.f);
        QCOMPARE(j.partida.estado().pantalla, 2);

        j.partida.flecha(Lado::Izquierda);
        QVERIFY(!v.encendido(Reloj::FlechaDerecha));
        j.tics(Reloj::FlechaIzquierda, 10);
        QCOMPARE(j.partida.estado().pantalla, 1);
        QCOMPARE(v.fondoActual, 1);
        QCOMPARE(v.detLeft, 4400.f);
        QCOMPARE(v.dibujo, Fotograma::ParadoIzquierda);
        QVERIFY(v.visible(Mando::FlechaDerecha));
        QVERIFY(!v.visible(Mando::FlechaIzquierda));
        QVERIFY(!v.algunReloj());
    }

    // The box's key row waits for the talk's flag: holding the key is not
    // enough, and an item held already is not given twice.
    void sinLaMarca() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        j.partida.darObjeto("Llave");
        QCOMPARE(v.objetos, (QStringList{"Linterna", "Llave"}));
        j.partida.fijarAzar(1);
        j.partida.decir(0, {"Caja", "Llave"});
        QCOMPARE(v.textoFrase, QString("Tocar Caja con Llave"));
        QCOMPARE(v.lineas.size(), 1);
        QCOMPARE(v.lineas.front(), QString::fromUtf8(diminuto().negativas[size_t(Sorteo(1).fila(3))]));
        QCOMPARE(v.objetos, (QStringList{"Linterna", "Llave"}));
        j.partida.darObjeto("LLAVE");
        QCOMPARE(v.lineas, QStringList{"Mejor no."});
        QCOMPARE(v.objetos, (QStringList{"Linterna", "Llave"}));
    }

    // The neighbour's talk: controls give way, his step hands over the key,
    // the end brings them back and sets the flag the box's row waits for;
    // then the cat wins the game.
    void charlaHastaElFinal() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        j.partida.situar(j.partida.situacion().en(2));
        j.partida.elegirVerbo(0);
        j.pulsar(kVecino);
        const Conversacion &c = j.partida.conversacion();
        QVERIFY(c.enCurso());
        QCOMPARE(c.paso(), 1);
        QVERIFY(!v.verbosALaVista);
        for (Mando m : {Mando::FlechaDerecha, Mando::FlechaIzquierda, Mando::Menu})
            QVERIFY(!v.visible(m));
        QVERIFY(v.visible(Mando::Continuar));
        QCOMPARE(v.lineas, QStringList{"¿Tiene una llave?"});
        QCOMPARE(v.colorLineas, Color::Blanco);

        j.partida.continuar();
        QCOMPARE(c.paso(), 2);
        QCOMPARE(v.lineas, (QStringList{"Tome.", "Y no vuelva."}));
        QCOMPARE(v.colorLineas, Color::Rojo);
        QCOMPARE(v.objetos, (QStringList{"Linterna", "Llave"}));
        QVERIFY(!j.partida.estado().marcado("charlado"));

        j.partida.continuar();
        QVERIFY(!c.enCurso());
        QCOMPARE(c.paso(), 1);
        QVERIFY(v.lineas.isEmpty());
        QCOMPARE(v.colorLineas, Color::Blanco);
        QVERIFY(v.verbosALaVista);
        for (Mando m : {Mando::FlechaIzquierda, Mando::Menu})
            QVERIFY(v.visible(m));
        QVERIFY(!v.visible(Mando::FlechaDerecha));  // the roof leads nowhere to the right
        QVERIFY(!v.visible(Mando::Continuar));
        QVERIFY(j.partida.estado().marcado("charlado"));

        j.partida.continuar();  // nothing runs: nothing changes
        QVERIFY(!v.visible(Mando::Continuar));

        // Again from its first step; the key held, his answer is "Mejor no.".
        j.partida.decir(0, {"Vecino"});
        QCOMPARE(c.paso(), 1);
        QCOMPARE(v.lineas, QStringList{"¿Tiene una llave?"});
        j.partida.continuar();
        QCOMPARE(v.lineas, QStringList{"Mejor no."});
        QCOMPARE(v.objetos, (QStringList{"Linterna", "Llave"}));
        j.partida.continuar();
        QVERIFY(!c.enCurso());

        j.partida.situar(j.partida.situacion().en(1));
        j.partida.elegirVerbo(0);
        j.objeto("Llave");
        j.pulsar(kCaja);
        QCOMPARE(v.textoFrase, QString("Tocar Llave con Caja"));
        QCOMPARE(v.lineas, QStringList{"Abierta."});
        QCOMPARE(v.objetos, (QStringList{"Linterna", "Gato"}));
        QCOMPARE(j.partida.estado().objetos.nombres(), v.objetos);

        j.partida.situar(j.partida.situacion().en(2));
        j.partida.elegirVerbo(0);
        j.objeto("Gato");
        QCOMPARE(v.fines, 0);
        j.pulsar(kVecino);
        QCOMPARE(v.textoFrase, QString("Tocar Gato con Vecino"));
        QCOMPARE(v.fines, 1);
        QVERIFY(v.lineas.isEmpty());
    }

    // What a row does comes in one fixed order, whatever it combines: the
    // messages go, it enters its screen (the corpse with it), writes its lines
    // (in white), sets its flag, takes and gives its items, starts its
    // conversation and, last, wins. Said in the cellar as "Tocar Trampilla".
    void efectos_data() {
        QTest::addColumn<Orden>("orden");
        QTest::addColumn<QStringList>("hecho");  // what the window is told, in order
        QTest::addColumn<QStringList>("marcas");
        const std::vector<const char *> clave{"TOCAR TRAMPILLA"};
        const char *uno = "Uno.";
        const QString escribir = QStringLiteral("escribir ") + uno, blanco = QStringLiteral("color 0");
        const QStringList entrar{"fondo 2", mando(Mando::FlechaDerecha, false), mando(Mando::FlechaIzquierda, true)};
        const QStringList hablar{"borrar", "verbos 0"},
            hablarSigue{mando(Mando::Menu, false), mando(Mando::Continuar, true), "borrar", blanco,
                        "escribir ¿Tiene una llave?"};
        QTest::newRow("lines") << Orden{.claves = clave, .lineas = {uno}} << QStringList{"borrar", escribir}
                               << QStringList{};
        QTest::newRow("lines in white") << Orden{.claves = clave, .lineas = {uno}, .blanco = true}
                                        << QStringList{"borrar", blanco, escribir} << QStringList{};
        QTest::newRow("an entry with the corpse")
            << Orden{.claves = clave, .lineas = {uno}, .pantalla = 2, .llegada = 600, .conMuerto = true}
            << QStringList{"borrar"} + entrar + QStringList{mando(Mando::Muerto, true), escribir} << QStringList{};
        QTest::newRow("a flag and items")
            << Orden{.claves = clave, .lineas = {uno}, .marca = "charlado", .quitar = "Linterna", .dar = "Llave"}
            << QStringList{"borrar", escribir, "quitar 0", "dar Llave"} << QStringList{"charlado"};
        QTest::newRow("an item held already")
            << Orden{.claves = clave, .lineas = {uno}, .dar = "Linterna"}
            << QStringList{"borrar", escribir, "borrar", "escribir Mejor no."} << QStringList{};
        QTest::newRow("a conversation") << Orden{.claves = clave, .charla = "vecino"}
                                        << QStringList{"borrar"} + hablar +
                                               QStringList{mando(Mando::FlechaDerecha, false)} + hablarSigue
                                        << QStringList{};
        QTest::newRow("an entry, an item, a conversation")
            << Orden{.claves = clave, .pantalla = 2, .llegada = 600, .dar = "Llave", .charla = "vecino"}
            << QStringList{"borrar"} + entrar + QStringList{"dar Llave"} + hablar +
                   QStringList{mando(Mando::FlechaIzquierda, false)} + hablarSigue
            << QStringList{};
        QTest::newRow("everything, then the win")
            << Orden{.claves = clave,
                     .lineas = {uno},
                     .blanco = true,
                     .pantalla = 2,
                     .llegada = 600,
                     .conMuerto = true,
                     .marca = "charlado",
                     .quitar = "Linterna",
                     .dar = "Llave",
                     .gana = true}
            << QStringList{"borrar"} + entrar +
                   QStringList{mando(Mando::Muerto, true), blanco, escribir, "quitar 0", "dar Llave", "fin"}
            << QStringList{"charlado"};
    }
    void efectos() {
        QFETCH(Orden, orden);
        QFETCH(QStringList, hecho);
        QFETCH(QStringList, marcas);
        Mundo m = diminuto();
        m.pantallas[0].ordenes[1] = orden;
        PartidaDeEnsayo j(m);
        j.partida.decir(0, {"Trampilla"});
        const QStringList &registro = j.vista.registro;
        QCOMPARE(registro.mid(registro.lastIndexOf("frase Tocar Trampilla") + 1), hecho);
        QCOMPARE(QStringList(j.partida.estado().marcas.begin(), j.partida.estado().marcas.end()), marcas);
        QCOMPARE(j.partida.estado().pantalla, orden.pantalla ? orden.pantalla : 1);
        QCOMPARE(j.partida.conversacion().enCurso(), orden.charla != nullptr);
    }

    // A sentence still waiting goes, the answers stay; with none waiting,
    // nothing happens.
    void deshacerFrase() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        QVERIFY(!j.partida.deshacerFrase());
        QCOMPARE(v.lineas, QStringList{"Hola."});
        j.partida.elegirVerbo(0);
        j.pulsar(kCaja);
        QCOMPARE(v.textoFrase, QString("Tocar Caja con "));
        const QStringList lineas = v.lineas;
        QVERIFY(j.partida.deshacerFrase());
        QCOMPARE(v.textoFrase, QString());
        QVERIFY(v.encendidos.isEmpty());
        QVERIFY(!j.partida.frase().espera());
        QCOMPARE(v.lineas, lineas);
        j.objeto("Linterna");  // names nothing now
        QCOMPARE(v.textoFrase, QString());
        QVERIFY(!j.partida.deshacerFrase());

        // A finished sentence stays as it is.
        j.partida.decir(0, {"Caja", "Linterna"});
        QVERIFY(!j.partida.deshacerFrase());
        QCOMPARE(v.textoFrase, QString("Tocar Caja con Linterna"));
    }

    // The neighbour's talk played to its end at once, from each of its steps,
    // does what clicking through does, in the same order; the verbs wait meanwhile.
    void charlaDeGolpe_data() {
        QTest::addColumn<int>("desde");
        for (size_t paso = 1; paso <= diminuto().charlas.front().pasos.size(); ++paso)
            QTest::addRow("from step %d", int(paso)) << int(paso);
    }
    void charlaDeGolpe() {
        QFETCH(int, desde);
        PartidaDeEnsayo aMano(diminuto()), deGolpe(diminuto());
        for (PartidaDeEnsayo *j : {&aMano, &deGolpe}) {
            j->partida.situar(j->partida.situacion().en(2));
            j->partida.decir(0, {"Vecino"});
            for (int paso = 1; paso < desde; ++paso)
                j->partida.continuar();
            j->partida.elegirVerbo(0);  // the verbs have given way
            QCOMPARE(j->vista.textoFrase, QString("Tocar Vecino"));
            QVERIFY(j->vista.encendidos.isEmpty());
            j->vista.registro.clear();
        }
        while (aMano.partida.conversacion().enCurso())
            aMano.partida.continuar();
        QVERIFY(deGolpe.partida.terminarConversacion());
        QVERIFY(!deGolpe.partida.conversacion().enCurso());
        QVERIFY(!deGolpe.vista.registro.isEmpty());
        QCOMPARE(deGolpe.vista.registro, aMano.vista.registro);
        QCOMPARE(deGolpe.partida.estado().marcas, aMano.partida.estado().marcas);
        QCOMPARE(deGolpe.partida.estado().objetos.nombres(), (QStringList{"Linterna", "Llave"}));
        QVERIFY(deGolpe.partida.estado().marcado("charlado"));
        QVERIFY(!deGolpe.partida.terminarConversacion());
    }

    // The window hears of the things on show as they change, left to right:
    // a new screen as such, the corpse coming or going on the same one not.
    void cosasALaVista() {
        PartidaDeEnsayo j(diminuto());
        const VistaFalsa &v = j.vista;
        auto nombres = [&] {
            QStringList r;
            for (const CosaEnEscena &c : v.cosasALaVista)
                r << c.nombre;
            return r;
        };
        QCOMPARE(v.lugares, QList<int>{1});
        QCOMPARE(nombres(), (QStringList{"Caja", "Trampilla"}));
        QCOMPARE(j.partida.cosas(), v.cosasALaVista);
        j.partida.mostrar(Mando::Muerto, true);
        QCOMPARE(nombres(), (QStringList{"Nadie", "Caja", "Trampilla"}));  // its box is at the top-left corner
        QVERIFY(v.cosasALaVista.front().muerto);
        QCOMPARE(v.lugares, QList<int>{1});
        j.partida.mostrar(Mando::Muerto, false);
        j.partida.elegirVerbo(0);
        j.pulsar(kTrampilla);
        QCOMPARE(v.lugares, (QList<int>{1, 2}));
        QCOMPARE(nombres(), QStringList{"Vecino"});
        j.partida.flecha(Lado::Izquierda);
        j.tics(Reloj::FlechaIzquierda, 60);
        QCOMPARE(v.lugares, (QList<int>{1, 2, 1}));
        QCOMPARE(nombres(), (QStringList{"Caja", "Trampilla"}));
    }

    // A whole sentence said at once runs as the same clicks would, the last thing closing it.
    void decir_data() {
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<int>("pantalla");
        QTest::newRow("verb alone") << QStringList{} << "Tocar " << QStringList{} << 1;
        QTest::newRow("two things") << QStringList{"Caja", "Linterna"} << "Tocar Caja con Linterna"
                                    << QStringList{"Hay un gato dentro.", "Duerme."} << 1;
        QTest::newRow("one thing, closing")
            << QStringList{"Trampilla"} << "Tocar Trampilla" << QStringList{"Subo por la trampilla."} << 2;
        QTest::newRow("past the verb's things") << QStringList{"Caja", "Linterna", "Gato"} << "Tocar Caja con Linterna"
                                                << QStringList{"Hay un gato dentro.", "Duerme."} << 1;
    }
    void decir() {
        QFETCH(QStringList, nombres);
        PartidaDeEnsayo j(diminuto());
        j.partida.decir(0, nombres);
        QTEST(j.vista.textoFrase, "frase");
        QTEST(j.vista.lineas, "lineas");
        QTEST(j.partida.estado().pantalla, "pantalla");
    }

    // A sentence no row knows gets one refusal, drawn from the fixed seed.
    void negativa_data() {
        QTest::addColumn<int>("fila");
        for (int n = 0; n < 3; ++n)
            QTest::addRow("%d", n) << n;
    }
    void negativa() {
        QFETCH(int, fila);
        const uint32_t semilla = semillaPara(fila, 3);
        Sorteo sorteo(semilla);
        PartidaDeEnsayo j(diminuto());
        j.partida.fijarAzar(semilla);
        j.partida.elegirVerbo(0);
        j.objeto("Linterna");
        j.pulsar(kTrampilla);
        QCOMPARE(j.vista.textoFrase, QString("Tocar Linterna con Trampilla"));
        QCOMPARE(sorteo.fila(3), fila);
        QCOMPARE(j.vista.lineas, QStringList{QString::fromUtf8(diminuto().negativas[size_t(fila)])});
        QCOMPARE(j.partida.estado().pantalla, 1);
        j.partida.elegirVerbo(0);
        j.pulsar(kCaja);
        j.pulsar(kCaja);
        QCOMPARE(j.vista.textoFrase, QString("Tocar Caja con Caja"));
        QCOMPARE(j.vista.lineas, QStringList{QString::fromUtf8(diminuto().negativas[size_t(sorteo.fila(3))])});
    }
};

QTEST_GUILESS_MAIN(MundoDiminuto)
#include "tst_mundo_diminuto.moc"
