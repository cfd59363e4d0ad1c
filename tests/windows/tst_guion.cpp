// SPDX-License-Identifier: GPL-3.0-or-later
// The command script as the player meets it: every key on its screen with its
// answer and effect, the rows that hang on a flag, and the winning command.
// What each row says comes from the script's own table.
#include "apoyo/apoyo.h"
#include "apoyo/texto.h"

#include "content/contenido.h"
#include "core/alcance.h"
#include "core/interprete.h"

#include <cstring>

using namespace prueba;
using nucleo::Efecto;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// Whole sentences: a line missing at either end of an answer would show.
bool entera(const QStringList &lineas) {
    if (lineas.isEmpty() || lineas.front().isEmpty() || lineas.back().isEmpty())
        return false;
    const QChar a = lineas.front().front(), z = lineas.back().back();
    return (a.isUpper() || a.isDigit() || QStringLiteral("¿¡(.").contains(a)) && QStringLiteral(".?!:…)\"").contains(z);
}

QStringList negativas() { return texto(mundo().negativas); }

// The game on screen n, as if the player had just walked there.
Juego &enPantalla(Programa &p, int n) {
    Juego &j = p.jugar();
    j.partida().ponerPantalla(n);
    return j;
}

// The row that answers a sentence on screen n with those flags set, as the
// interpreter finds it.
const nucleo::Orden *ordenPara(int n, const QString &frase, const QStringList &marcas) {
    nucleo::Estado estado;
    estado.pantalla = n;
    for (const QString &m : marcas)
        estado.marcas.insert(m);
    return nucleo::ordenPara(mundo(), frase, estado);
}

const nucleo::Charla *charla(const QString &frase) { return nucleo::charlaPara(mundo(), frase); }

// What a row writes for that sentence: its lines, or a conversation's first step.
QStringList lineasDe(const nucleo::Orden &o, const QString &frase) {
    if (o.efecto == Efecto::Charla) {
        const nucleo::Charla *c = charla(frase);
        return c && !c->pasos.empty() ? texto(c->pasos.front().lineas) : QStringList{"(no conversation)"};
    }
    return texto(o.lineas);
}

// A key as the player builds it by clicks on screen n: the verb's prefix and
// the names in their own spelling. A command of every screen may name a thing
// of one screen only ("Mirar Sangre"): then as clicks build it there. Empty
// when no clicks build it.
QString frasePara(int n, const QString &clave) {
    static const nucleo::Alcance alcance(mundo());
    QStringList frases = alcance.frases(n, clave);
    for (int m = 1; frases.isEmpty() && m <= int(mundo().pantallas.size()); ++m)
        frases = alcance.frases(m, clave);
    return frases.value(0);
}

// Caught mid-walk, facing left, far from any door: one step of a walk to the
// left has just brought the detective to 5000.
void aMedioPaseo(Programa &p, Juego &j) {
    nucleo::Partida &partida = j.partida();
    partida.paseo().colocar(5000 + float(p.app->ajustes().paso()), partida.paseo().top());
    partida.pulsarEscena(1000, 4050);
    partida.tic(nucleo::Reloj::Paseo);
    partida.tic(nucleo::Reloj::FotogramasIzquierda);
}

}  // namespace

// Every command of the script on its screen.
class GuionDeOrdenes : public QObject {
    Q_OBJECT

private slots:
    // Each row: where, what is held and known, the sentence; then the
    // inventory, the screen and whether a conversation began. The answer is
    // the lines of the row the script has for it.
    void ordenes_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QStringList>("tiene");
        QTest::addColumn<QStringList>("marcas");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("objetos");
        QTest::addColumn<int>("llegada");
        QTest::addColumn<bool>("charla");

        const QStringList placa{"Placa"};
        auto fila = [&](int n, const QString &frase, QStringList tiene = {}, QStringList marcas = {},
                        QStringList despues = {}, int llegada = 0, bool charla = false) {
            if (despues.isEmpty())
                despues = placa + tiene;
            QTest::addRow("%d %s", n, qPrintable(frase))
                << n << tiene << marcas << frase << despues << (llegada ? llegada : n) << charla;
        };
        const QStringList sangreYSuper{"Sangre de Jim", "Super Calienta Burras"};
        const QStringList hiper = placa + QStringList{"Sangre de Jim", "Hiper Calienta Burras"};
        const QStringList papelCogido{"papelCogido"};

        // Global commands, each tried on some screen.
        fila(1, "Mirar Papel", {"Papel"});
        fila(2, "Mirar Calienta Burras", {"Calienta Burras"});
        fila(3, "Mirar Papel y sangre", {"Papel y sangre"});
        fila(9, "Buscar Pruebas en Papel y sangre", {"Papel y sangre"});
        fila(5, "Mirar Placa");
        fila(6, "Mirar Pistola", {"Pistola"});
        fila(7, "Mirar Sangre de Jim", {"Sangre de Jim"});
        fila(4, "Mirar Sangre");
        fila(8, "Mirar Super Calienta Burras", {"Super Calienta Burras"});
        fila(10, "Usar Calienta Burras con Sangre de Jim", {"Calienta Burras", "Sangre de Jim"});
        fila(11, "Usar Sangre de Jim con Calienta Burras", {"Sangre de Jim", "Calienta Burras"});
        fila(3, "Usar Super Calienta Burras con Sangre de Jim", sangreYSuper, {}, hiper);
        fila(11, "Usar Sangre de Jim con Super Calienta Burras", sangreYSuper, {}, hiper);
        fila(4, "Mirar Hiper Calienta Burras", {"Hiper Calienta Burras"});

        fila(1, "Mirar Letras");
        fila(1, "Mirar Arbol");
        fila(1, "Usar Puerta");
        fila(1, "Golpear Puerta", {}, {}, {}, 3);

        fila(2, "Mirar Coche");
        fila(2, "Usar Pistola con Coche", {"Pistola"});
        fila(2, "Golpear Coche");
        fila(2, "Coger Coche", {}, {}, {"Placa", "Pistola"});
        fila(2, "Usar Coche");
        fila(2, "Buscar Pruebas en Coche");

        fila(3, "Mirar Muerto");
        fila(3, "Mirar Taza");
        fila(3, "Buscar Pruebas en Taza");
        fila(3, "Buscar Pruebas en Muerto");
        fila(3, "Usar Muerto con Papel", {"Papel"}, {}, {"Placa", "Papel", "Sangre de Jim"});
        fila(3, "Usar Papel con Muerto", {"Papel"}, {}, {"Placa", "Papel", "Sangre de Jim"});

        fila(4, "Usar Papel con Sangre", {"Papel"}, papelCogido, {"Placa", "Papel", "Papel y sangre"});
        fila(4, "Usar Sangre con Papel", {"Papel"}, {}, {"Placa", "Papel", "Papel y sangre"});
        fila(4, "Coger Sangre");
        fila(4, "Buscar Pruebas en Sangre");
        fila(4, "Hablar con Negro", {}, {}, {}, 0, true);
        fila(4, "Usar Hiper Calienta Burras con Negro", {"Hiper Calienta Burras"});
        fila(4, "Mirar Negro");
        fila(4, "Buscar Pruebas en Negro");

        fila(5, "Mirar Cartel");
        fila(5, "Coger Papel", {}, {}, {"Placa", "Papel"});
        fila(5, "Mirar Ciudad");
        fila(5, "Usar Camino", {}, {}, {}, 10);
        fila(5, "Mirar Camino");

        fila(6, "Mirar D. Miguel");
        fila(6, "Hablar con D. Miguel", {}, {}, {}, 0, true);
        fila(6, "Usar Puerta", {}, {}, {}, 7);

        fila(7, "Mirar Notas 1");
        fila(7, "Mirar Notas 2");
        fila(7, "Usar Oficina/Aseo", {}, {}, {}, 8);
        fila(7, "Usar Oficina", {}, {}, {}, 9);

        fila(8, "Usar Calienta Burras con Vater", {"Calienta Burras", "Papel"}, {},
             {"Placa", "Papel", "Super Calienta Burras"});
        fila(8, "Mirar Vater");
        fila(8, "Usar Vater");
        fila(8, "Mirar Cajones");
        fila(8, "Mirar Espejo");

        fila(9, "Usar Papel y sangre con Jefe", {"Papel y sangre"}, {}, {}, 0, true);
        fila(9, "Hablar con Jefe");
        fila(9, "Mirar Cuadro");
        fila(9, "Mirar Jefe");

        fila(10, "Mirar Cartel");
        fila(10, "Usar Puerta", {}, {}, {}, 11);

        fila(11, "Mirar Juguetes");
        fila(11, "Usar Juguetes");
        fila(11, "Mirar Cornudo");
        fila(11, "Hablar con Cornudo", {}, {}, {}, 0, true);
        fila(11, "Hablar con Cornudo", {}, {"habladoCornudo"});
    }

    void ordenes() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, tiene);
        QFETCH(QStringList, marcas);
        QFETCH(QString, frase);
        QFETCH(int, llegada);
        QFETCH(bool, charla);
        const nucleo::Orden *orden = ordenPara(pantalla, frase, marcas);
        QVERIFY(orden);
        Programa p;
        Juego &j = enPantalla(p, pantalla);
        for (const QString &o : tiene)
            j.partida().darObjeto(o);
        for (const QString &m : marcas)
            j.partida().estado().marcar(qPrintable(m));
        aMedioPaseo(p, j);
        QCOMPARE(j.detective->left(), 5000.0f);
        QCOMPARE(j.detective->picture().cacheKey(), j.fotograma(nucleo::Fotograma::ParadoIzquierda).cacheKey());
        QVERIFY(j.relojPaseo->enabled() && j.relojPasosIzquierda->enabled());
        const bool cornudo = marcas.contains("habladoCornudo");

        decir(j, frase);

        QCOMPARE(j.mensajes->items(), lineasDe(*orden, frase));
        if (cornudo) {
            QCOMPARE(j.mensajes->items(), QStringList{"Mejor no."});
            QCOMPARE(j.mensajes->foreColor(), QColor(255, 255, 255));
        } else {
            for (const QString &l : j.mensajes->items())
                QVERIFY(!l.isEmpty() && l != "Mejor no.");
        }
        QTEST(j.inventario->items(), "objetos");
        QCOMPARE(prueba::pantalla(j), llegada);
        QCOMPARE(j.escena->picture().cacheKey(), j.fondo(llegada).cacheKey());
        QCOMPARE(j.botonContinuar->visible(), charla);
        QCOMPARE(verbo(j, "Mirar")->visible(), !charla);
        QCOMPARE(j.muerto->visible(), frase == "Golpear Puerta");
        QCOMPARE(marcado(j, "papelCogido"), marcas.contains("papelCogido") || frase == "Coger Papel");
        QCOMPARE(j.frase->caption(), frase);
        QVERIFY(!p.app->yasta().isVisible());
        if (llegada != pantalla) {
            // Inside, standing at the threshold, the walk over.
            QCOMPARE(j.detective->left(), 600.0f);
            QCOMPARE(j.detective->picture().cacheKey(), j.fotograma(nucleo::Fotograma::ParadoDerecha).cacheKey());
            QVERIFY(!j.relojPaseo->enabled() && !j.relojPasosIzquierda->enabled() && !j.relojPasosDerecha->enabled());
        } else {
            QCOMPARE(j.detective->left(), 5000.0f);
            QVERIFY(j.relojPaseo->enabled() && j.relojPasosIzquierda->enabled());
        }
        QCOMPARE(flechasFueraDeSitio(j), QString());  // the arrows of the screen he is on
    }

    // Every key of every row that can answer on its screen (the commands of
    // every screen on each of them): that row's lines in whole sentences, and
    // what the row does.
    void cadaClave_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("marcas");
        int filas = 0;
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            for (const std::vector<nucleo::Orden> *ordenes :
                 {&mundo().globales, &mundo().pantallas[size_t(n - 1)].ordenes})
                for (const nucleo::Orden &o : *ordenes)
                    for (const char *c : o.claves) {
                        const QString clave = QString::fromUtf8(c);
                        const QStringList marcas = o.si ? QStringList{QString::fromUtf8(o.si)} : QStringList{};
                        if (ordenPara(n, clave, marcas) != &o)
                            continue;  // an earlier row answers it
                        QTest::addRow("%d %s%s", n, c, o.si ? qPrintable(" if " + marcas.front()) : "")
                            << n << clave << marcas;
                        ++filas;
                    }
        QVERIFY(filas > 11 * int(mundo().globales.size()));
    }
    void cadaClave() {
        QFETCH(int, pantalla);
        QFETCH(QString, clave);
        QFETCH(QStringList, marcas);
        const nucleo::Orden *orden = ordenPara(pantalla, clave, marcas);
        QVERIFY(orden);
        const QString frase = frasePara(pantalla, clave);
        QCOMPARE(frase.toUpper(), clave);
        Programa p;
        Juego &j = enPantalla(p, pantalla);
        for (const QString &m : marcas)
            j.partida().estado().marcar(qPrintable(m));
        j.mensajes->setForeColor(QColor(255, 0, 0));

        bool finVisible = false;
        int lineasAlFin = -1;
        if (orden->efecto == Efecto::Ganar)
            dentroDelModal([&] {
                finVisible = p.app->yasta().isVisible();
                lineasAlFin = j.mensajes->count();
                if (finVisible)
                    clic(p.app->yasta().botonFin);
            });
        decir(j, frase);
        procesar();  // a look for the end window that found none runs now
        QCOMPARE(j.frase->caption(), frase);
        if (!j.mensajes->items().isEmpty())
            QVERIFY(entera(j.mensajes->items()));

        switch (orden->efecto) {
        case Efecto::Ganar:
            QVERIFY(finVisible);
            QCOMPARE(lineasAlFin, 0);
            QVERIFY(p.terminada);
            return;
        case Efecto::Charla:
            QCOMPARE(j.mensajes->items(), lineasDe(*orden, frase));
            QVERIFY(j.botonContinuar->visible());
            return;
        case Efecto::Entrar:
            QCOMPARE(j.mensajes->items(), texto(orden->lineas));
            QCOMPARE(prueba::pantalla(j), orden->pantalla);
            QCOMPARE(j.escena->picture().cacheKey(), j.fondo(orden->pantalla).cacheKey());
            QCOMPARE(j.muerto->visible(), orden->conMuerto);
            return;
        case Efecto::Blanco: QCOMPARE(j.mensajes->foreColor(), QColor(255, 255, 255)); break;
        case Efecto::Ninguno: break;
        }
        QCOMPARE(j.mensajes->items(), texto(orden->lineas));
        QCOMPARE(prueba::pantalla(j), pantalla);
        QVERIFY(!j.botonContinuar->visible());
        if (orden->marca)
            QVERIFY(marcado(j, orden->marca));
        if (orden->dar)
            QCOMPARE(j.inventario->items().last(), QString::fromUtf8(orden->dar));
        if (orden->quitar && (!orden->dar || std::strcmp(orden->dar, orden->quitar) != 0))
            QVERIFY(!j.inventario->items().contains(QString::fromUtf8(orden->quitar)));
    }

    // Global commands answer alike on every screen; the Hiper mix works anywhere
    // and leaves Jim's blood in the pocket.
    void globalesEnTodaPantalla_data() {
        QTest::addColumn<int>("pantalla");
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            QTest::addRow("screen %d", n) << n;
    }
    void globalesEnTodaPantalla() {
        QFETCH(int, pantalla);
        Programa p;
        Juego &j = enPantalla(p, pantalla);
        decir(j, "Mirar Placa");
        const QStringList placa = j.mensajes->items();
        QCOMPARE(placa.size(), 1);
        j.partida().darObjeto("Super Calienta Burras");
        j.partida().darObjeto("Sangre de Jim");
        decir(j, pantalla % 2 ? "Usar Super Calienta Burras con Sangre de Jim"
                              : "Usar Sangre de Jim con Super Calienta Burras");
        QCOMPARE(j.mensajes->count(), 1);
        QCOMPARE(j.inventario->items(), (QStringList{"Placa", "Sangre de Jim", "Hiper Calienta Burras"}));
        decir(j, "Mirar Placa");
        QCOMPARE(j.mensajes->items(), placa);
        QCOMPARE(prueba::pantalla(j), pantalla);
    }

    // The same key means another thing, or nothing, on another screen.
    void mismaClaveOtraPantalla() {
        Programa p;
        Juego &j = enPantalla(p, 5);
        decir(j, "Mirar Cartel");
        const QStringList senal = j.mensajes->items();
        j.partida().ponerPantalla(10);
        decir(j, "Mirar Cartel");
        QCOMPARE(j.mensajes->count(), 1);
        QVERIFY(j.mensajes->items() != senal);
        j.partida().ponerPantalla(1);
        decir(j, "Usar Puerta");
        QCOMPARE(j.mensajes->count(), 3);
        QCOMPARE(pantalla(j), 1);
        decir(j, "Golpear Coche");
        QCOMPARE(j.mensajes->count(), 1);
        QVERIFY(negativas().contains(j.mensajes->itemText(0)));
    }

    // Items already held: the answer gives way to "Mejor no." and nothing doubles.
    void darDosVeces_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("objetos");
        QTest::newRow("pistol") << 2 << "Coger Coche" << QStringList{"Placa", "Pistola"};
        QTest::newRow("paper") << 5 << "Coger Papel" << QStringList{"Placa", "Papel"};
    }
    void darDosVeces() {
        QFETCH(int, pantalla);
        QFETCH(QString, frase);
        Programa p;
        Juego &j = enPantalla(p, pantalla);
        decir(j, frase);
        QCOMPARE(j.mensajes->count(), 1);
        QVERIFY(j.mensajes->itemText(0) != "Mejor no.");
        decir(j, frase);
        QCOMPARE(j.mensajes->items(), QStringList{"Mejor no."});
        QTEST(j.inventario->items(), "objetos");
        QCOMPARE(marcado(j, "papelCogido"), pantalla == 5);
    }

    // The sample from the ground needs the paper picked up on the road first,
    // unless the blood is named first.
    void papelAntesQueLaSangre() {
        Programa p;
        Juego &j = enPantalla(p, 4);
        j.partida().darObjeto("Papel");
        decir(j, "Usar Papel con Sangre");
        QCOMPARE(j.mensajes->count(), 1);
        QVERIFY(negativas().contains(j.mensajes->itemText(0)));
        QCOMPARE(j.inventario->items(), (QStringList{"Placa", "Papel"}));

        j.partida().ponerPantalla(5);
        decir(j, "Coger Papel");
        QCOMPARE(j.mensajes->items(), QStringList{"Mejor no."});
        QVERIFY(marcado(j, "papelCogido"));
        j.partida().ponerPantalla(4);
        decir(j, "Usar Papel con Sangre");
        QCOMPARE(j.mensajes->count(), 2);
        QCOMPARE(j.inventario->items(), (QStringList{"Placa", "Papel", "Papel y sangre"}));
    }

    // The suspect only gets the scent after the boss has heard the evidence:
    // then the list empties and the end window opens over the game; "Fin" ends it.
    void jefeAntesQueGanar() {
        Programa p;
        Juego &j = enPantalla(p, 4);
        j.partida().darObjeto("Hiper Calienta Burras");
        decir(j, "Usar Hiper Calienta Burras con Negro");
        QCOMPARE(j.mensajes->count(), 1);
        QVERIFY(!p.app->yasta().isVisible());
        QVERIFY(!p.terminada);

        j.partida().estado().marcar("habladoJefe");
        bool finVisible = false, juegoVisible = false;
        int lineas = -1;
        dentroDelModal([&] {
            finVisible = p.app->yasta().isVisible();
            juegoVisible = j.isVisible();
            lineas = j.mensajes->count();
            if (finVisible)
                clic(p.app->yasta().botonFin);
        });
        decir(j, "Usar Hiper Calienta Burras con Negro");
        procesar();
        QVERIFY(finVisible);
        QVERIFY(juegoVisible);
        QCOMPARE(lineas, 0);
        QVERIFY(p.terminada);
        QVERIFY(!p.app->yasta().isVisible());
    }

    // The shopkeeper talks once; afterwards a short white refusal, and the shop
    // keeps its missing right arrow.
    void cornudoUnaVez() {
        const nucleo::Charla *c = charla("Hablar con Cornudo");
        QVERIFY(c);
        Programa p;
        Juego &j = enPantalla(p, 11);
        decir(j, "Hablar con Cornudo");
        for (size_t paso = 0; paso < c->pasos.size(); ++paso)
            j.partida().continuar();
        QVERIFY(marcado(j, "habladoCornudo"));
        QVERIFY(!j.botonContinuar->visible());
        j.mensajes->setForeColor(QColor(255, 0, 0));
        decir(j, "Hablar con Cornudo");
        QCOMPARE(j.mensajes->items(), QStringList{"Mejor no."});
        QCOMPARE(j.mensajes->foreColor(), QColor(255, 255, 255));
        QVERIFY(!j.botonContinuar->visible());
        QVERIFY(verbo(j, "Mirar")->visible());
        QVERIFY(!j.flechaDerecha->visible());
        QCOMPARE(j.inventario->items(), (QStringList{"Placa", "Calienta Burras"}));
    }

    // Only showing the evidence starts the boss's talk: not talking, and not the
    // boss named first.
    void soloLaPruebaHablaConElJefe_data() {
        QTest::addColumn<QString>("frase");
        QTest::newRow("talk") << "Hablar con Jefe";
        QTest::newRow("boss first") << "Usar Jefe con Papel y sangre";
    }
    void soloLaPruebaHablaConElJefe() {
        QFETCH(QString, frase);
        Programa p;
        Juego &j = enPantalla(p, 9);
        j.partida().darObjeto("Papel y sangre");
        decir(j, frase);
        QCOMPARE(j.mensajes->count(), 1);
        QVERIFY(!j.botonContinuar->visible());
        QVERIFY(!marcado(j, "habladoJefe"));
    }
};

TELMURCIO_TEST_MAIN(GuionDeOrdenes)
#include "tst_guion.moc"
