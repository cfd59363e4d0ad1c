// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the scene: the name beside the pointer, every thing of every
// screen within reach, the boxes' edges, and clicks that name things or only walk.
#include "mandos.h"

using namespace prueba;

namespace {
constexpr float kAnchoEscena = 9075;  // boxes past the picture's right edge are hit only inside it
}

class Senalar : public QObject {
    Q_OBJECT

private slots:
    // Each thing: its name beside the pointer, and with "Usar " chosen a click
    // at its centre either waits for " con " a second thing or runs at once.
    void cosas_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y1");
        QTest::addColumn<float>("y2");
        QTest::addColumn<bool>("cierra");
        auto fila = [](int n, const char *nombre, float x1, float x2, float y1, float y2, bool cierra) {
            QTest::addRow("%d %s", n, nombre) << n << QString::fromUtf8(nombre) << x1 << x2 << y1 << y2 << cierra;
        };
        fila(1, "Arbol", 1140, 2670, 630, 1815, false);
        fila(1, "Puerta", 5895, 6840, 1815, 3558, true);
        fila(1, "Letras", 5310, 7245, 690, 1335, false);
        fila(2, "Coche", 1665, 3540, 1665, 2835, true);
        fila(3, "Taza", 3630, 3930, 1080, 1350, false);
        fila(4, "Sangre", 3630, 3900, 2235, 2490, false);
        fila(4, "Negro", 5865, 6525, 615, 2370, true);
        fila(5, "Cartel", 7260, 9120, 615, 1035, false);
        fila(5, "Camino", 5310, 7395, 1530, 2475, true);
        fila(5, "Papel", 3210, 3270, 1740, 1860, false);
        fila(5, "Ciudad", 165, 1605, 540, 1485, true);
        fila(6, "Puerta", 8070, 9435, 540, 2970, true);
        fila(6, "D. Miguel", 6720, 7215, 1305, 2850, false);
        fila(7, "Notas 1", 570, 1320, 510, 1515, false);
        fila(7, "Notas 2", 1770, 2910, 645, 1410, false);
        fila(7, "Oficina", 4785, 6330, 495, 2325, true);
        fila(7, "Oficina/Aseo", 8220, 9150, 525, 3285, true);
        fila(8, "Vater", 6105, 7155, 2145, 2475, true);
        fila(8, "Cajones", 465, 2205, 1770, 2295, false);
        fila(8, "Espejo", 3345, 4020, 540, 1200, false);
        fila(9, "Cuadro", 4980, 6255, 165, 1710, false);
        fila(9, "Jefe", 2460, 2955, 1560, 3405, false);
        fila(10, "Cartel", 7860, 9690, 120, 1230, false);
        fila(10, "Puerta", 8085, 9255, 1485, 3120, true);
        fila(11, "Juguetes", 765, 3480, 720, 1305, true);
        fila(11, "Cornudo", 6465, 7035, 1365, 2985, false);
        // The corpse over the bar's floor, by its control's place (4440, 2520, 1770 x 1185) less the scene's (120, 120).
        fila(3, "Muerto", 4320, 6090, 2400, 3585, false);
    }
    void cosas() {
        QFETCH(int, pantalla);
        QFETCH(QString, nombre);
        QFETCH(float, x1);
        QFETCH(float, x2);
        QFETCH(float, y1);
        QFETCH(float, y2);
        QFETCH(bool, cierra);
        const bool muerto = nombre == "Muerto";
        const float x = (x1 + std::min(x2, kAnchoEscena)) / 2, y = (y1 + y2) / 2;

        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, pantalla, muerto);
        clic(j.Usar);
        apuntar(j, x, y);
        QCOMPARE(j.muestra->caption(), nombre);
        QVERIFY(j.muestra->visible());

        clicEnEscena(j, x, y);
        QCOMPARE(j.acciones->caption(), "Usar " + nombre + (cierra ? "" : " con "));
        QCOMPARE(j.Faltan, int16_t(cierra ? -1 : 1));
        QCOMPARE(j.PonerCon, int16_t(-1));
        QCOMPARE(verbosEncendidos(j), muerto || cierra ? QStringList{} : QStringList{"Usar"});
        QCOMPARE(j.muestra->caption(), nombre);
        QVERIFY(j.muestra->visible());
    }

    // Both ends of a box are inside it; one pixel further is not. The label
    // sits below the pointer, in window coordinates.
    void bordes_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("tree, left edge") << 1 << 1140.f << 1200.f << "Arbol";
        QTest::newRow("left of the tree") << 1 << 1125.f << 1200.f << "";
        QTest::newRow("tree, right edge") << 1 << 2670.f << 1200.f << "Arbol";
        QTest::newRow("right of the tree") << 1 << 2685.f << 1200.f << "";
        QTest::newRow("tree, top edge") << 1 << 1500.f << 630.f << "Arbol";
        QTest::newRow("above the tree") << 1 << 1500.f << 615.f << "";
        QTest::newRow("tree, bottom edge") << 1 << 1500.f << 1815.f << "Arbol";
        QTest::newRow("below the tree") << 1 << 1500.f << 1830.f << "";
        QTest::newRow("paper, top left corner") << 5 << 3210.f << 1740.f << "Papel";
        QTest::newRow("paper, bottom right corner") << 5 << 3270.f << 1860.f << "Papel";
        QTest::newRow("left of the paper") << 5 << 3195.f << 1800.f << "";
        QTest::newRow("right of the paper") << 5 << 3285.f << 1800.f << "";
        QTest::newRow("above the paper") << 5 << 3240.f << 1725.f << "";
        QTest::newRow("below the paper") << 5 << 3240.f << 1875.f << "";
        QTest::newRow("sign at the picture's right edge") << 5 << 9060.f << 615.f << "Cartel";
        QTest::newRow("the tree's place on screen 2") << 2 << 1905.f << 1200.f << "";
        QTest::newRow("bare ground") << 1 << 4500.f << 3990.f << "";
    }
    void bordes() {
        QFETCH(int, pantalla);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, nombre);
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, pantalla);
        apuntar(j, x, y);
        QCOMPARE(j.muestra->caption(), nombre);
        QCOMPARE(j.muestra->visible(), !nombre.isEmpty());
        QCOMPARE(j.muestra->left(), x);
        QCOMPARE(j.muestra->top(), y + 400);

        clic(j.Mirar);
        clicEnEscena(j, x, y);
        QCOMPARE(j.acciones->caption(), "Mirar " + nombre);
        QCOMPARE(j.Faltan, int16_t(nombre.isEmpty() ? 1 : 0));
    }

    // Over the corpse the label stands at one place wherever the pointer is;
    // bare ground hides it again.
    void etiquetaDelMuerto() {
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 3, true);
        for (QPointF punto : {QPointF(4400, 2450), QPointF(6000, 3500)}) {
            apuntar(j, float(punto.x()), float(punto.y()));
            QCOMPARE(j.muestra->caption(), QString("Muerto"));
            QVERIFY(j.muestra->visible());
            QCOMPARE(j.muestra->left(), 4980.f);
            QCOMPARE(j.muestra->top(), 1860.f);
        }
        moverEnEscena(j, 4000, 3900);
        QVERIFY(!j.muestra->visible());
        QCOMPARE(j.muestra->caption(), QString());

        // A hidden corpse is bare floor.
        j.Muerto->hide();
        apuntar(j, 5205, 2992);
        QVERIFY(!j.muestra->visible());
    }

    // The label is placed after the command: through the door of screen 6 the
    // corridor is on show, and the label still names the door at the click.
    void etiquetaTrasEntrar() {
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 6);
        clic(j.Usar);
        clicEnEscena(j, 8565, 1755);
        QCOMPARE(j.acciones->caption(), QString("Usar Puerta"));
        QCOMPARE(j.pantalla, int16_t(7));
        QCOMPARE(j.muestra->caption(), QString("Puerta"));
        QVERIFY(j.muestra->visible());
        QCOMPARE(j.muestra->left(), 8565.f);
        QCOMPARE(j.muestra->top(), 2155.f);
        // The same spot of the corridor is its washroom door.
        apuntar(j, 8565, 1755);
        QCOMPARE(j.muestra->caption(), QString("Oficina/Aseo"));
    }

    // No verb: a click on a thing only walks. A verb: bare ground keeps the
    // sentence waiting; once it has run, further things add nothing.
    void clicsQueSoloAndan() {
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 2);
        clicEnEscena(j, 2600, 2250);
        QCOMPARE(j.acciones->caption(), QString());
        QCOMPARE(j.Faltan, int16_t(0));
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.muestra->caption(), QString("Coche"));

        aLaPantalla(j, 1);
        clic(j.Mirar);
        clicEnEscena(j, 4500, 3990);
        QCOMPARE(j.acciones->caption(), QString("Mirar "));
        QCOMPARE(j.Faltan, int16_t(1));
        QCOMPARE(verbosEncendidos(j), QStringList{"Mirar"});
        clicEnEscena(j, 6270, 1005);
        QCOMPARE(j.acciones->caption(), QString("Mirar Letras"));
        QCOMPARE(j.Faltan, int16_t(0));
        QCOMPARE(verbosEncendidos(j), QStringList{});
        const QStringList respuesta = j.resultado->items();
        clicEnEscena(j, 1905, 1200);
        clicEnEscena(j, 6360, 2685);
        QCOMPARE(j.acciones->caption(), QString("Mirar Letras"));
        QCOMPARE(j.Faltan, int16_t(0));
        QCOMPARE(j.resultado->items(), respuesta);
    }

    // The walk's target is the pointer's X to the nearest twip, a half going
    // to the even neighbour. Only a scaled screen gives fractions, so the
    // handler is called directly.
    void destinoRedondeado_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("destino");
        QTest::newRow("2.5") << 2.5f << 2;
        QTest::newRow("3.5") << 3.5f << 4;
        QTest::newRow("6020.5") << 6020.5f << 6020;
        QTest::newRow("6021.5") << 6021.5f << 6022;
        QTest::newRow("6020.6") << 6020.6f << 6021;
    }
    void destinoRedondeado() {
        QFETCH(float, x);
        Partida p;
        Juego &j = p.jugar();
        j.Image1_MouseDown(1, 0, x, 3990);
        QTEST(int(j.Destino), "destino");
        QVERIFY(j.Timer1->enabled());
    }

    // A click on the corpse puts the verbs out even when the sentence still waits.
    void muertoApagaLosVerbos() {
        Partida p;
        Juego &j = p.jugar();
        aLaPantalla(j, 3, true);
        clic(j.Usar);
        clic(j.Muerto);
        QCOMPARE(j.acciones->caption(), QString("Usar Muerto con "));
        QCOMPARE(j.Faltan, int16_t(1));
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QVERIFY(j.muestra->visible());
        QCOMPARE(j.muestra->left(), 4980.f);
        QCOMPARE(j.muestra->top(), 1860.f);
    }
};

TELMURCIO_TEST_MAIN(Senalar)
#include "tst_senalar.moc"
