// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the tests' small world: everything it does comes from
// those tables, nothing from the real game's.
#include "mundo_de_ensayo.h"
#include "partida_de_ensayo.h"
#include "sorteo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// The tests' small world with two changes: the sign answers the notebook in
// two lines, and the neighbour talks as often as asked (his "told you all" row gone).
Mundo conCambios() {
    Mundo m = mundoDeEnsayo();
    m.pantallas[ensayo::kCalle - 1].ordenes.push_back(
        {.claves = {"USAR CARTEL CON LIBRETA"}, .lineas = {"Apunto lo que pone.", "Por si acaso."}});
    std::erase_if(m.pantallas[ensayo::kParque - 1].ordenes,
                  [](const Orden &o) { return qstrcmp(o.si, "charlado") == 0; });
    return m;
}
const Mundo &mundo() {
    static const Mundo m = conCambios();
    return m;
}

// The verbs by their row.
enum : int { kMirar, kHablar, kUsar, kCoger };

// Centres of the things' boxes.
constexpr float kCartel[] = {3350, 750}, kPuerta[] = {6600, 2500}, kVecino[] = {4900, 2050}, kCaseta[] = {8000, 1750},
                kBotella[] = {1650, 1550};

}  // namespace

Q_DECLARE_METATYPE(nucleo::Orden)

// The small world driven through the game's orchestrator, seen only through the fake window.
class PruebaMundoDeEnsayo : public QObject {
    Q_OBJECT

private slots:
    void alEmpezar() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        for (Mando m : {Mando::FlechaDerecha, Mando::Menu, Mando::Detective})
            QVERIFY(v.visible(m));
        for (Mando m : {Mando::FlechaIzquierda, Mando::Muerto, Mando::Continuar, Mando::Cargando})
            QVERIFY(!v.visible(m));  // the street has no way out to the left
        QCOMPARE(v.fondoActual, 1);
        QCOMPARE(j.partida.estado().pantalla, 1);
        QCOMPARE(v.detLeft, 3000.f);
        QCOMPARE(v.detTop, 2100.f);
        QCOMPARE(v.dibujo, Fotograma::ParadoDerecha);
        QCOMPARE(v.lineas, QStringList{"Otro caso."});
        QCOMPARE(v.objetos, QStringList{"Libreta"});
        QCOMPARE(v.textoFrase, QString());
        QVERIFY(!v.algunReloj());
        QCOMPARE(v.fines, 0);
    }

    // The verb lights alone and waits; a plain thing takes " con " and keeps
    // it lit; the item completes the sentence and its row answers. The window
    // is told only of the verb that changes.
    void verboCosaYObjeto() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.elegirVerbo(kUsar);
        QCOMPARE(v.textoFrase, QString("Usar "));
        QCOMPARE(v.encendidos, QSet<int>{kUsar});
        QVERIFY(v.lineas.isEmpty());
        j.pulsar(kCartel);
        QCOMPARE(v.textoFrase, QString("Usar Cartel con "));
        QCOMPARE(v.encendidos, QSet<int>{kUsar});
        QVERIFY(v.encendido(Reloj::Paseo));
        QCOMPARE(j.partida.paseo().destino(), 3350);
        QCOMPARE(v.etiqueta.texto, QString("Cartel"));
        QVERIFY(v.etiqueta.visible);
        j.objeto("Libreta");
        QCOMPARE(v.textoFrase, QString("Usar Cartel con Libreta"));
        QCOMPARE(v.lineas, (QStringList{"Apunto lo que pone.", "Por si acaso."}));
        QVERIFY(v.encendidos.isEmpty());
        QVERIFY(!j.partida.frase().espera());
        QCOMPARE(v.objetos, QStringList{"Libreta"});
        QCOMPARE(v.verbosDichos, 2);  // lit, then put out: the others were off all along
    }

    // Pointing names this screen's things only, the tag just below the pointer.
    void senalar_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("sign") << 1 << kCartel[0] << kCartel[1] << "Cartel";
        QTest::newRow("door") << 1 << kPuerta[0] << kPuerta[1] << "Puerta";
        QTest::newRow("bare street") << 1 << 4000.f << 3000.f << "";
        QTest::newRow("the neighbour's place in the street") << 1 << kVecino[0] << kVecino[1] << "";
        QTest::newRow("neighbour") << 2 << kVecino[0] << kVecino[1] << "Vecino";
        QTest::newRow("the sign's place in the park") << 2 << kCartel[0] << kCartel[1] << "";
    }
    void senalar() {
        QFETCH(int, pantalla);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, nombre);
        PartidaDeEnsayo j(mundo());
        j.partida.situar(j.partida.situacion().en(pantalla));
        j.partida.moverEnEscena({x, y});
        QCOMPARE(j.vista.etiqueta.texto, nombre);
        QCOMPARE(j.vista.etiqueta.visible, !nombre.isEmpty());
        QCOMPARE(float(j.vista.etiqueta.left), x);
        QCOMPARE(float(j.vista.etiqueta.top), y + 400);
    }

    // A thing that closes completes the two-thing verb at once: into the
    // shed, the messages cleared before the row's line.
    void entrarEnLaCaseta() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.situar(j.partida.situacion().en(ensayo::kParque));
        j.partida.elegirVerbo(kUsar);
        j.pulsar(kCaseta);
        QCOMPARE(v.textoFrase, QString("Usar Caseta"));
        QCOMPARE(j.partida.estado().pantalla, ensayo::kCaseta);
        QCOMPARE(v.fondoActual, ensayo::kCaseta);
        QCOMPARE(v.detLeft, 900.f);
        QCOMPARE(v.dibujo, Fotograma::ParadoDerecha);
        QVERIFY(!v.visible(Mando::FlechaDerecha));
        QVERIFY(!v.visible(Mando::Muerto));
        QCOMPARE(v.lineas, QStringList{"Entro en la caseta."});
        QVERIFY(!v.encendido(Reloj::Paseo));  // the walk that the click began ends at the door
        QVERIFY(!v.etiqueta.visible);         // named in the park, not in the shed
        QVERIFY(v.encendidos.isEmpty());
    }

    // The right arrow walks to this world's edge and into the park, where the
    // street's last name is no longer shown; the park has no way on, so no
    // right arrow, and pressing it anyway does nothing; the left arrow brings him back.
    void viaje() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.moverEnEscena({kCartel[0], kCartel[1]});
        QVERIFY(v.etiqueta.visible);
        j.partida.elegirVerbo(kMirar);
        j.partida.flecha(Lado::Derecha);
        QVERIFY(v.encendidos.isEmpty());
        QVERIFY(v.encendido(Reloj::FlechaDerecha));
        j.tics(Reloj::FlechaDerecha, 109);
        QCOMPARE(v.detLeft, 8450.f);
        QCOMPARE(v.fondoActual, 1);
        QVERIFY(v.etiqueta.visible);
        j.partida.tic(Reloj::FlechaDerecha);
        QVERIFY(!v.etiqueta.visible);
        QCOMPARE(v.textoLectura, QString("Prota.Left:  8450"));
        QCOMPARE(j.partida.estado().pantalla, 2);
        QCOMPARE(v.fondoActual, 2);
        QCOMPARE(v.detLeft, 800.f);
        QCOMPARE(v.detTop, 2100.f);
        QVERIFY(!v.visible(Mando::FlechaDerecha));
        QVERIFY(v.visible(Mando::FlechaIzquierda));
        QVERIFY(!v.algunReloj());
        QCOMPARE(v.textoFrase, QString("Mirar "));  // the sentence waits across screens

        j.partida.elegirVerbo(kMirar);
        j.partida.flecha(Lado::Derecha);
        QVERIFY(!v.algunReloj());
        QCOMPARE(v.encendidos, QSet<int>{kMirar});
        j.tics(Reloj::FlechaDerecha, 30);
        QCOMPARE(v.detLeft, 800.f);
        QCOMPARE(j.partida.estado().pantalla, 2);

        j.partida.flecha(Lado::Izquierda);
        QVERIFY(!v.encendido(Reloj::FlechaDerecha));
        j.tics(Reloj::FlechaIzquierda, 2);
        QCOMPARE(j.partida.estado().pantalla, 1);
        QCOMPARE(v.fondoActual, 1);
        QCOMPARE(v.detLeft, 8000.f);
        QCOMPARE(v.dibujo, Fotograma::ParadoIzquierda);
        QVERIFY(v.visible(Mando::FlechaDerecha));
        QVERIFY(!v.visible(Mando::FlechaIzquierda));
        QVERIFY(!v.algunReloj());
    }

    // The winning row waits for its flag: holding the prints is not enough,
    // the next row for the sentence answers; and an item held already is not
    // given twice.
    void sinLaMarca() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.situar(j.partida.situacion().en(ensayo::kParque));
        j.partida.darObjeto("Huellas");
        QCOMPARE(v.objetos, (QStringList{"Libreta", "Huellas"}));
        j.partida.decir(kUsar, {"Huellas", "Vecino"});
        QCOMPARE(v.textoFrase, QString("Usar Huellas con Vecino"));
        QCOMPARE(v.lineas, QStringList{"¿De quién serán? Antes las comparo con las del muerto."});
        QCOMPARE(v.fines, 0);
        QCOMPARE(v.objetos, (QStringList{"Libreta", "Huellas"}));
        j.partida.darObjeto("HUELLAS");
        QCOMPARE(v.lineas, QStringList{"Mejor no."});
        QCOMPARE(v.objetos, (QStringList{"Libreta", "Huellas"}));
    }

    // The neighbour's talk: controls give way, his step hands over the key,
    // the end brings them back and sets its flag; then the key opens the
    // cellar, the magnifier makes prints of the bottle, the corpse's are
    // compared, and the prints win the game.
    void charlaHastaElFinal() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        j.partida.situar(j.partida.situacion().en(ensayo::kParque));
        j.partida.elegirVerbo(kHablar);
        j.pulsar(kVecino);
        const Conversacion &c = j.partida.conversacion();
        QVERIFY(c.enCurso());
        QCOMPARE(c.paso(), 1);
        QVERIFY(!v.verbosALaVista);
        for (Mando m : {Mando::FlechaDerecha, Mando::FlechaIzquierda, Mando::Menu})
            QVERIFY(!v.visible(m));
        QVERIFY(v.visible(Mando::Continuar));
        QCOMPARE(v.lineas, QStringList{"¿Ha visto algo raro esta noche?"});
        QCOMPARE(v.colorLineas, Color::Blanco);

        j.partida.continuar();
        QCOMPARE(c.paso(), 2);
        QCOMPARE(v.lineas, (QStringList{"Nada de nada. Tenga la llave de la bodega", "y mire usted mismo."}));
        QCOMPARE(v.colorLineas, Color::Rojo);
        QCOMPARE(v.objetos, (QStringList{"Libreta", "Llave"}));
        QVERIFY(!j.partida.estado().marcado("charlado"));

        j.partida.continuar();
        QCOMPARE(c.paso(), 3);
        j.partida.continuar();
        QVERIFY(!c.enCurso());
        QCOMPARE(c.paso(), 1);
        QVERIFY(v.lineas.isEmpty());
        QCOMPARE(v.colorLineas, Color::Blanco);
        QVERIFY(v.verbosALaVista);
        for (Mando m : {Mando::FlechaIzquierda, Mando::Menu})
            QVERIFY(v.visible(m));
        QVERIFY(!v.visible(Mando::FlechaDerecha));  // the park leads nowhere to the right
        QVERIFY(!v.visible(Mando::Continuar));
        QVERIFY(j.partida.estado().marcado("charlado"));

        j.partida.continuar();  // nothing runs: nothing changes
        QVERIFY(!v.visible(Mando::Continuar));

        // Again from its first step; the key held, his answer is "Mejor no.".
        j.partida.decir(kHablar, {"Vecino"});
        QCOMPARE(c.paso(), 1);
        QCOMPARE(v.lineas, QStringList{"¿Ha visto algo raro esta noche?"});
        j.partida.continuar();
        QCOMPARE(v.lineas, QStringList{"Mejor no."});
        QCOMPARE(v.objetos, (QStringList{"Libreta", "Llave"}));
        j.partida.continuar();
        j.partida.continuar();
        QVERIFY(!c.enCurso());

        j.partida.situar(j.partida.situacion().en(ensayo::kCalle));
        j.partida.elegirVerbo(kUsar);
        j.objeto("Llave");
        j.pulsar(kPuerta);
        QCOMPARE(v.textoFrase, QString("Usar Llave con Puerta"));
        QCOMPARE(v.lineas, QStringList{"La llave gira. Dentro huele fatal."});
        QCOMPARE(j.partida.estado().pantalla, ensayo::kBodega);
        QVERIFY(v.visible(Mando::Muerto));

        j.partida.decir(kCoger, {"Botella"});
        j.partida.darObjeto("Lupa");
        j.partida.elegirVerbo(kUsar);
        j.objeto("Lupa");
        j.pulsar(kBotella);
        QCOMPARE(v.textoFrase, QString("Usar Lupa con Botella"));
        QCOMPARE(v.lineas, QStringList{"Con la lupa saco las huellas de la botella."});
        QCOMPARE(v.objetos, (QStringList{"Libreta", "Llave", "Lupa", "Huellas"}));
        QCOMPARE(j.partida.estado().objetos.nombres(), v.objetos);
        j.partida.elegirVerbo(kUsar);
        j.objeto("Huellas");
        j.partida.pulsarMuerto();
        QCOMPARE(v.lineas, QStringList{"No son suyas: son de otro."});

        j.partida.situar(j.partida.situacion().en(ensayo::kParque));
        j.partida.elegirVerbo(kUsar);
        j.objeto("Huellas");
        QCOMPARE(v.fines, 0);
        j.pulsar(kVecino);
        QCOMPARE(v.textoFrase, QString("Usar Huellas con Vecino"));
        QCOMPARE(v.fines, 1);
        QVERIFY(v.lineas.isEmpty());
    }

    // What a row does comes in one fixed order, whatever it combines: the
    // messages go, it enters its screen (the corpse with it), writes its lines
    // (in white), sets its flag, takes and gives its items, starts its
    // conversation and, last, wins. Said in the street as "Usar Puerta", the
    // moment it leaves shows each step's outcome: a later step's lines
    // replace an earlier one's.
    void efectos_data() {
        QTest::addColumn<Orden>("orden");
        QTest::addColumn<QStringList>("hecho");  // what the moment after it shows
        QTest::addColumn<QStringList>("marcas");
        const std::vector<const char *> clave{"USAR PUERTA"};
        const char *uno = "Uno.";
        const QString escribir = QStringLiteral("escribir ") + uno, hablar = "escribir ¿Ha visto algo raro esta noche?";
        QTest::newRow("lines") << Orden{.claves = clave, .lineas = {uno}}
                               << QStringList{"pantalla 1", escribir, "objetos Libreta"} << QStringList{};
        QTest::newRow("lines in white") << Orden{.claves = clave, .lineas = {uno}, .blanco = true}
                                        << QStringList{"pantalla 1", escribir, "objetos Libreta"} << QStringList{};
        QTest::newRow("an entry with the corpse")
            << Orden{.claves = clave, .lineas = {uno}, .pantalla = 2, .llegada = 600, .conMuerto = true}
            << QStringList{"pantalla 2", "muerto", escribir, "objetos Libreta"} << QStringList{};
        QTest::newRow("a flag and items")
            << Orden{.claves = clave, .lineas = {uno}, .marca = "charlado", .quitar = "Libreta", .dar = "Llave"}
            << QStringList{"pantalla 1", escribir, "objetos Llave"} << QStringList{"charlado"};
        QTest::newRow("an item held already")
            << Orden{.claves = clave, .lineas = {uno}, .dar = "Libreta"}
            << QStringList{"pantalla 1", "escribir Mejor no.", "objetos Libreta"} << QStringList{};
        QTest::newRow("a conversation") << Orden{.claves = clave, .charla = "vecino"}
                                        << QStringList{"pantalla 1", hablar, "objetos Libreta", "charla"}
                                        << QStringList{};
        QTest::newRow("an entry, an item, a conversation")
            << Orden{.claves = clave, .pantalla = 2, .llegada = 600, .dar = "Llave", .charla = "vecino"}
            << QStringList{"pantalla 2", hablar, "objetos Libreta, Llave", "charla"} << QStringList{};
        QTest::newRow("everything, then the win")
            << Orden{.claves = clave,
                     .lineas = {uno},
                     .blanco = true,
                     .pantalla = 2,
                     .llegada = 600,
                     .conMuerto = true,
                     .marca = "charlado",
                     .quitar = "Libreta",
                     .dar = "Llave",
                     .gana = true}
            << QStringList{"pantalla 2", "muerto", escribir, "objetos Llave", "fin"} << QStringList{"charlado"};
    }
    void efectos() {
        QFETCH(Orden, orden);
        QFETCH(QStringList, hecho);
        QFETCH(QStringList, marcas);
        Mundo m = mundo();
        for (Orden &o : m.pantallas[ensayo::kCalle - 1].ordenes)
            if (qstrcmp(o.claves.front(), "USAR PUERTA") == 0)
                o = orden;
        PartidaDeEnsayo j(m);
        const int momentos = j.vista.momentos;
        j.partida.decir(kUsar, {"Puerta"});
        QCOMPARE(j.vista.momentos, momentos + 1);  // one action, one moment
        const Momento ahora = j.partida.momento();
        QStringList visto{QStringLiteral("pantalla %1").arg(ahora.pantalla)};
        if (ahora.visible(Mando::Muerto))
            visto << "muerto";
        for (const Mensaje &l : ahora.mensajes) {
            QCOMPARE(l.color, Color::Blanco);  // the detective's, or the game's own
            visto << "escribir " + l.texto;
        }
        visto << "objetos " + ahora.objetos.join(", ");
        if (ahora.espera == Espera::Paso)
            visto << "charla";
        if (ahora.fines > 0)
            visto << "fin";
        QCOMPARE(visto, hecho);
        QCOMPARE(ahora.color, Color::Blanco);
        QCOMPARE(QStringList(j.partida.estado().marcas.begin(), j.partida.estado().marcas.end()), marcas);
        QCOMPARE(j.partida.estado().pantalla, orden.pantalla ? orden.pantalla : 1);
        QCOMPARE(j.partida.conversacion().enCurso(), orden.charla != nullptr);
    }

    // A sentence still waiting goes, the answers stay; with none waiting,
    // nothing happens.
    // The inventory from one moment to the next: an item taken leaves the
    // others where they were, items given go at the end.
    void cambioDeLista_data() {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("ahora");
        QTest::addColumn<QList<int>>("quitar");
        QTest::addColumn<bool>("vaciar");
        QTest::addColumn<QStringList>("anadir");
        QTest::newRow("given") << QStringList{"A"} << QStringList{"A", "B"} << QList<int>{} << false
                               << QStringList{"B"};
        QTest::newRow("taken") << QStringList{"A", "B", "C"} << QStringList{"A", "C"} << QList<int>{1} << false
                               << QStringList{};
        QTest::newRow("taken and given") << QStringList{"A", "B"} << QStringList{"B", "C"} << QList<int>{0} << false
                                         << QStringList{"C"};
        QTest::newRow("another order") << QStringList{"A", "B"} << QStringList{"B", "A"} << QList<int>{} << true
                                       << QStringList{"B", "A"};
    }
    void cambioDeLista() {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, ahora);
        const CambioDeLista c = nucleo::cambioDeLista(antes, ahora);
        QTEST(QList<int>(c.quitar.begin(), c.quitar.end()), "quitar");
        QTEST(c.vaciar, "vaciar");
        QTEST(c.anadir, "anadir");
    }

    // The window is told one moment per action that changes what shows, and
    // nothing for one that changes nothing.
    void unMomentoPorCambio() {
        PartidaDeEnsayo j(mundo());
        const int momentos = j.vista.momentos;
        j.partida.mostrarNombres(false);  // none on show
        QVERIFY(!j.partida.deshacerFrase());
        j.partida.moverEnEscena({kCartel[0], kCartel[1]});
        QCOMPARE(j.vista.momentos, momentos + 1);  // the tag names the sign
        j.partida.moverEnEscena({kCartel[0], kCartel[1]});
        QCOMPARE(j.vista.momentos, momentos + 1);
        j.partida.mostrarNombres(true);
        QCOMPARE(j.vista.momentos, momentos + 2);
        QVERIFY(j.partida.momento() == j.vista.ultimo());
    }

    void deshacerFrase() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        QVERIFY(!j.partida.deshacerFrase());
        QCOMPARE(v.lineas, QStringList{"Otro caso."});
        j.partida.elegirVerbo(kUsar);
        j.pulsar(kCartel);
        QCOMPARE(v.textoFrase, QString("Usar Cartel con "));
        const QStringList lineas = v.lineas;
        QVERIFY(j.partida.deshacerFrase());
        QCOMPARE(v.textoFrase, QString());
        QVERIFY(v.encendidos.isEmpty());
        QVERIFY(!j.partida.frase().espera());
        QCOMPARE(v.lineas, lineas);
        j.objeto("Libreta");  // names nothing now
        QCOMPARE(v.textoFrase, QString());
        QVERIFY(!j.partida.deshacerFrase());

        // A finished sentence stays as it is.
        j.partida.decir(kUsar, {"Cartel", "Libreta"});
        QVERIFY(!j.partida.deshacerFrase());
        QCOMPARE(v.textoFrase, QString("Usar Cartel con Libreta"));
    }

    // The neighbour's talk played to its end at once, from each of its steps,
    // does what clicking through does, in the same order; the verbs wait meanwhile.
    void charlaDeGolpe_data() {
        QTest::addColumn<int>("desde");
        for (size_t paso = 1; paso <= mundo().charlas.front().pasos.size(); ++paso)
            QTest::addRow("from step %d", int(paso)) << int(paso);
    }
    void charlaDeGolpe() {
        QFETCH(int, desde);
        PartidaDeEnsayo aMano(mundo()), deGolpe(mundo());
        for (PartidaDeEnsayo *j : {&aMano, &deGolpe}) {
            j->partida.situar(j->partida.situacion().en(ensayo::kParque));
            j->partida.decir(kHablar, {"Vecino"});
            for (int paso = 1; paso < desde; ++paso)
                j->partida.continuar();
            j->partida.elegirVerbo(kMirar);  // the verbs have given way
            QCOMPARE(j->vista.textoFrase, QString("Hablar con Vecino"));
            QVERIFY(j->vista.encendidos.isEmpty());
            j->vista.registro.clear();
        }
        while (aMano.partida.conversacion().enCurso())
            aMano.partida.continuar();
        QVERIFY(deGolpe.partida.terminarConversacion());
        QVERIFY(!deGolpe.partida.conversacion().enCurso());
        QVERIFY(!deGolpe.vista.registro.isEmpty());
        // The same moment at the end, items given in the same order among it.
        QVERIFY(deGolpe.partida.momento() == aMano.partida.momento());
        QCOMPARE(deGolpe.partida.momento().dados, aMano.partida.momento().dados);
        QCOMPARE(deGolpe.partida.estado().marcas, aMano.partida.estado().marcas);
        QCOMPARE(deGolpe.partida.estado().objetos.nombres(), (QStringList{"Libreta", "Llave"}));
        QVERIFY(deGolpe.partida.estado().marcado("charlado"));
        QVERIFY(!deGolpe.partida.terminarConversacion());
    }

    // The window hears of the things on show as they change, left to right:
    // a new screen as such, the corpse coming or going on the same one not.
    void cosasALaVista() {
        PartidaDeEnsayo j(mundo());
        const VistaFalsa &v = j.vista;
        auto nombres = [&] {
            QStringList r;
            for (const CosaEnEscena &c : v.cosasALaVista)
                r << c.nombre;
            return r;
        };
        QCOMPARE(v.lugares, QList<int>{1});
        QCOMPARE(nombres(), (QStringList{"Farola", "Cartel", "Puerta"}));
        QCOMPARE(j.partida.cosas(), v.cosasALaVista);
        j.partida.mostrar(Mando::Muerto, true);
        QCOMPARE(nombres(), (QStringList{"Farola", "Cartel", "Muerto", "Puerta"}));  // its box between sign and door
        QVERIFY(v.cosasALaVista[2].muerto);
        QCOMPARE(v.lugares, QList<int>{1});
        j.partida.mostrar(Mando::Muerto, false);
        j.partida.flecha(Lado::Derecha);
        j.tics(Reloj::FlechaDerecha, 110);
        QCOMPARE(v.lugares, (QList<int>{1, 2}));
        QCOMPARE(nombres(), (QStringList{"Banco", "Vecino", "Caseta"}));
        j.partida.flecha(Lado::Izquierda);
        j.tics(Reloj::FlechaIzquierda, 60);
        QCOMPARE(v.lugares, (QList<int>{1, 2, 1}));
        QCOMPARE(nombres(), (QStringList{"Farola", "Cartel", "Puerta"}));
    }

    // A whole sentence said at once runs as the same clicks would, the last thing closing it.
    void decir_data() {
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("verb alone") << QStringList{} << "Usar " << QStringList{};
        QTest::newRow("two things") << QStringList{"Cartel", "Libreta"} << "Usar Cartel con Libreta"
                                    << QStringList{"Apunto lo que pone.", "Por si acaso."};
        QTest::newRow("one thing, closing")
            << QStringList{"Puerta"} << "Usar Puerta" << QStringList{"Está cerrada con llave."};
        QTest::newRow("past the verb's things")
            << QStringList{"Cartel", "Libreta", "Farola"} << "Usar Cartel con Libreta"
            << QStringList{"Apunto lo que pone.", "Por si acaso."};
    }
    void decir() {
        QFETCH(QStringList, nombres);
        PartidaDeEnsayo j(mundo());
        j.partida.decir(kUsar, nombres);
        QTEST(j.vista.textoFrase, "frase");
        QTEST(j.vista.lineas, "lineas");
        QCOMPARE(j.partida.estado().pantalla, 1);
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
        PartidaDeEnsayo j(mundo());
        j.partida.fijarAzar(semilla);
        j.partida.elegirVerbo(kUsar);
        j.objeto("Libreta");
        j.pulsar(kPuerta);
        QCOMPARE(j.vista.textoFrase, QString("Usar Libreta con Puerta"));
        QCOMPARE(sorteo.fila(3), fila);
        QCOMPARE(j.vista.lineas, QStringList{QString::fromUtf8(mundo().negativas[size_t(fila)])});
        QCOMPARE(j.partida.estado().pantalla, 1);
        j.partida.elegirVerbo(kUsar);
        j.pulsar(kCartel);
        j.pulsar(kCartel);
        QCOMPARE(j.vista.textoFrase, QString("Usar Cartel con Cartel"));
        QCOMPARE(j.vista.lineas, QStringList{QString::fromUtf8(mundo().negativas[size_t(sorteo.fila(3))])});
    }
};

QTEST_GUILESS_MAIN(PruebaMundoDeEnsayo)
#include "tst_nucleo_partida.moc"
