// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow buttons: walking to the edge, every passage of the travel graph,
// arrows that lead nowhere and the loading panel of the unseen detective.
#include "movement/paseo.h"

using namespace prueba;

namespace {

// The name tag's read-out, with two spaces before the number.
QString lectura(int left) { return QString("Prota.Left:  %1").arg(left); }

// '+' shows, '-' hides, '.' leaves as it was.
bool tras(char cambio, bool antes) { return cambio == '.' ? antes : cambio == '+'; }

}  // namespace

class Viajes : public QObject {
    Q_OBJECT

private slots:
    // From 3080 at step 50 the right arrow leaves screen 1 on the tick that
    // first reaches 8530, and he stands on screen 4 at 800.
    void delBarAlasAfueras() {
        Partida p;
        Juego &j = p.jugar();
        // The right arrow starts its own walk timer and stops Timer1.
        clic(j.Image2);
        QVERIFY(j.TimerBotonDelante->enabled());
        QVERIFY(!j.Timer1->enabled());
        // After one tick he is at 3130 while the tag shows 3080, because the read-out is written
        // before the step.
        tics(p);
        QCOMPARE(j.Image3->left(), 3130.f);
        QCOMPARE(j.Label2->caption(), lectura(3080));
        QVERIFY(j.TimerAndando->enabled());
        // 3130 + 107 x 50 = 8480, still short of the edge.
        tics(p, 107);
        QCOMPARE(j.Image3->left(), 8480.f);
        QCOMPARE(j.Label2->caption(), lectura(8430));
        QCOMPARE(j.pantalla, int16_t(1));
        // This step reaches 8530, so the tick switches to screen 4, puts him at 800 and stops both
        // walk timers.
        tics(p);
        QCOMPARE(j.Label2->caption(), lectura(8480));
        QCOMPARE(j.pantalla, int16_t(4));
        QVERIFY(mismoDibujo(j.Image1, j.Cuatro));
        QCOMPARE(j.Image3->left(), 800.f);
        QCOMPARE(j.Image3->top(), 2100.f);
        QCOMPARE(fotograma(j), "Prota1");
        QVERIFY(!j.TimerBotonDelante->enabled());
        QVERIFY(!j.TimerAndando->enabled());
        QVERIFY(!j.Label2->visible());
        QVERIFY(!j.Cargando->visible());
        // A long wait after arrival moves nothing and changes neither list.
        p.reloj.avanzar(1000);
        QCOMPARE(j.Image3->left(), 800.f);
        QCOMPARE(fotograma(j), "Prota1");
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.objetos->items(), QStringList{"Placa"});
    }

    // Each row gives the direction, the step, the start, the ticks to the edge, the screen reached
    // and the arrival left. The edge is 8500 going forward and 700 going back. So 8449 + 50 = 8499
    // needs a second tick, 8400 + 150 = 8550 overshoots by 50, and 720 in steps of 5 goes 715,
    // 710, 705, 700, which is four ticks.
    void bordes_data() {
        QTest::addColumn<bool>("adelante");
        QTest::addColumn<int>("paso");
        QTest::addColumn<float>("inicio");
        QTest::addColumn<int>("tics");
        QTest::addColumn<int>("destino");
        QTest::addColumn<float>("llegada");
        QTest::newRow("exactly 8500") << true << 50 << 8450.f << 1 << 4 << 800.f;
        QTest::newRow("8499 is not the edge") << true << 50 << 8449.f << 2 << 4 << 800.f;
        QTest::newRow("exactly 700") << false << 50 << 750.f << 1 << 2 << 8000.f;
        QTest::newRow("701 is not the edge") << false << 50 << 751.f << 2 << 2 << 8000.f;
        QTest::newRow("step 150, 50 past the edge") << true << 150 << 8400.f << 1 << 4 << 800.f;
        QTest::newRow("step 5") << false << 5 << 720.f << 4 << 2 << 8000.f;
    }
    void bordes() {
        QFETCH(bool, adelante);
        QFETCH(int, paso);
        QFETCH(float, inicio);
        QFETCH(int, tics);
        Partida p;
        Juego &j = jugarCon(p, paso);
        j.Image3->setLeft(inicio);
        clic(adelante ? j.Image2 : j.Image4);
        // One tick short of the edge he is still on screen 1, moved paso per tick, for example
        // 8449 + 50 = 8499.
        prueba::tics(p, tics - 1);
        QCOMPARE(j.pantalla, int16_t(1));
        QCOMPARE(j.Image3->left(), inicio + float((adelante ? 1 : -1) * paso * (tics - 1)));
        prueba::tics(p);
        QTEST(int(j.pantalla), "destino");
        QTEST(j.Image3->left(), "llegada");
        // Forward walks end on frame Prota1 and backward ones on Prota3.
        QCOMPARE(fotograma(j), adelante ? "Prota1" : "Prota3");
    }

    // Every edge of the travel graph, from both states of the controls it may
    // show or hide.
    void llegadas_data() {
        // The derecha, izquierda and muerto columns hold tras codes for the right arrow, the left
        // arrow and Muerto after arrival.
        QTest::addColumn<int>("desde");
        QTest::addColumn<bool>("adelante");
        QTest::addColumn<int>("hacia");
        QTest::addColumn<float>("llegada");
        QTest::addColumn<QString>("derecha");  // Image2
        QTest::addColumn<QString>("izquierda");  // Image4
        QTest::addColumn<QString>("muerto");
        QTest::newRow("1 > 4") << 1 << true << 4 << 800.f << "." << "." << ".";
        // The arrival left depends on the passage: 4000 into screen 1, 800 or 600 going forward,
        // 8000 going back, and 6000 from 9 to 7.
        QTest::newRow("2 > 1") << 2 << true << 1 << 4000.f << "." << "+" << ".";
        QTest::newRow("4 > 5") << 4 << true << 5 << 600.f << "." << "+" << ".";
        QTest::newRow("5 > 6") << 5 << true << 6 << 600.f << "-" << "." << ".";
        QTest::newRow("1 < 2") << 1 << false << 2 << 8000.f << "." << "-" << ".";
        // Leaving screen 3 hides Muerto and shows the right arrow.
        QTest::newRow("3 < 1") << 3 << false << 1 << 4000.f << "+" << "." << "-";
        QTest::newRow("4 < 1") << 4 << false << 1 << 4000.f << "." << "." << ".";
        QTest::newRow("5 < 4") << 5 << false << 4 << 8000.f << "." << "." << ".";
        QTest::newRow("6 < 5") << 6 << false << 5 << 8000.f << "+" << "." << ".";
        QTest::newRow("7 < 6") << 7 << false << 6 << 8000.f << "." << "." << ".";
        QTest::newRow("8 < 7") << 8 << false << 7 << 8000.f << "." << "." << ".";
        QTest::newRow("9 < 7") << 9 << false << 7 << 6000.f << "." << "." << ".";
        QTest::newRow("10 < 5") << 10 << false << 5 << 8000.f << "+" << "." << ".";
        QTest::newRow("11 < 10") << 11 << false << 10 << 8000.f << "." << "." << ".";
    }
    void llegadas() {
        QFETCH(int, desde);
        QFETCH(bool, adelante);
        QFETCH(int, hacia);
        QFETCH(QString, derecha);
        QFETCH(QString, izquierda);
        QFETCH(QString, muerto);
        // Each row runs from both starting states. A '.' then proves the control is left as it
        // was, and '+' or '-' proves it is set from either state.
        for (bool antes : {false, true}) {
            Partida p;
            Juego &j = p.jugar();
            irA(j, int16_t(desde));
            j.acciones->setCaption("Mirar ");
            // 8450 and 750 are one step of 50 from the edges, so a single tick arrives.
            j.Image3->setLeft(adelante ? 8450 : 750);
            clic(adelante ? j.Image2 : j.Image4);
            // The controls are set after the click, so the arrow is clicked while shown and only
            // the arrival decides what changes.
            j.Image2->setVisible(antes);
            j.Image4->setVisible(antes);
            j.Muerto->setVisible(antes);
            tics(p);
            QCOMPARE(int(j.pantalla), hacia);
            QVERIFY(mismoDibujo(j.Image1, j.Fondo(hacia)));
            QTEST(j.Image3->left(), "llegada");
            QCOMPARE(j.Image3->top(), 2100.f);
            QCOMPARE(fotograma(j), adelante ? "Prota1" : "Prota3");
            QCOMPARE(j.Image2->visible(), tras(derecha[0].toLatin1(), antes));
            QCOMPARE(j.Image4->visible(), tras(izquierda[0].toLatin1(), antes));
            QCOMPARE(j.Muerto->visible(), tras(muerto[0].toLatin1(), antes));
            QVERIFY(!j.Cargando->visible());
            QVERIFY(!j.TimerBotonDelante->enabled() && !j.TimerBotonDetras->enabled());
            QVERIFY(!j.TimerAndando->enabled() && !j.AndandoAtras->enabled());
            // Arrival keeps the sentence being built and adds no result line.
            QCOMPARE(j.acciones->caption(), QString("Mirar "));
            QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        }
    }

    // The passage from 10 back to 5 brings back the right arrow that the way
    // into the city had hidden.
    void laCiudadDevuelveLaFlechaDerecha() {
        Partida p;
        Juego &j = jugarCon(p, 150);
        irA(j, 5);
        // With step 150, 8400 reaches 8550 and 750 reaches 600, each past its edge in one tick.
        j.Image3->setLeft(8400);
        clic(j.Image2);
        tics(p);
        QCOMPARE(j.pantalla, int16_t(6));
        // Going from screen 5 to 6 hides the right arrow.
        QVERIFY(!j.Image2->visible());
        irA(j, 10);  // the city, entered by its path
        j.Image3->setLeft(750);
        clic(j.Image4);
        tics(p);
        QCOMPARE(j.pantalla, int16_t(5));
        // Leaving the city restores the arrow, and the same passage to screen 6 works again.
        QVERIFY(j.Image2->visible());
        j.Image3->setLeft(8400);
        clic(j.Image2);
        tics(p);
        QCOMPARE(j.pantalla, int16_t(6));
    }

    // An arrow without an exit stops the click-walk and its frames, then
    // nothing moves; the read-out goes on.
    void sinSalida_data() {
        // Lists the screens whose right arrow has no passage, plus screen 2, whose left arrow has
        // none.
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<bool>("adelante");
        for (int s : {3, 6, 7, 8, 9, 10, 11})
            QTest::addRow("right arrow on %d", s) << s << true;
        QTest::newRow("left arrow on 2") << 2 << false;
    }
    void sinSalida() {
        QFETCH(int, pantalla);
        QFETCH(bool, adelante);
        Partida p;
        // With the third argument false the detective is hidden, as cargandoDuranteElViaje checks.
        Juego &j = jugarCon(p, 50, false);
        irA(j, int16_t(pantalla));
        // A click left of him starts a click-walk. 14 ticks of 50 take him from 3080 to 2380.
        clicEnEscena(j, 1500, 300);
        tics(p, 14);  // left frames at 116 and 216: mid-stride
        QCOMPARE(j.Image3->left(), 2380.f);
        QCOMPARE(fotograma(j), "Prota4");
        // Both arrows are forced visible so either one can be clicked on any screen.
        j.Image2->setVisible(true);
        j.Image4->setVisible(true);
        clic(adelante ? j.Image2 : j.Image4);
        // The arrow stops all click-walk timers and starts its own.
        QVERIFY(!j.Timer1->enabled());
        QVERIFY(!j.TimerAndando->enabled());
        QVERIFY(!j.AndandoAtras->enabled());
        QVERIFY((adelante ? j.TimerBotonDelante : j.TimerBotonDetras)->enabled());
        // The tag is rewritten only on the arrow timer's tick.
        QCOMPARE(j.Label2->caption(), QString("Prota.Left"));
        tics(p);
        QCOMPARE(j.Label2->caption(), lectura(2380));
        // Thirty ticks without an exit bring no movement, no frame, screen or panel change.
        tics(p, 30);
        QCOMPARE(j.Image3->left(), 2380.f);
        QCOMPARE(fotograma(j), "Prota4");
        QCOMPARE(int(j.pantalla), pantalla);
        QVERIFY(!j.Cargando->visible());
        QVERIFY(!j.TimerAndando->enabled() && !j.AndandoAtras->enabled());
        // The read-out follows the sprite when something else moves it.
        j.Image3->setLeft(2000);
        tics(p);
        QCOMPARE(j.Label2->caption(), lectura(2000));
        QVERIFY(!j.Label2->visible());
    }

    // With the detective hidden, the panel stands in for the walk from its
    // first tick to the arrival.
    void cargandoDuranteElViaje() {
        Partida p;
        Juego &j = jugarCon(p, 50, false);
        // The panel appears on the first tick, not on the click.
        clic(j.Image2);
        QVERIFY(!j.Cargando->visible());
        tics(p);
        QVERIFY(j.Cargando->visible());
        // 1 + 107 ticks bring him to 8480. The next tick reaches 8530 and arrives on screen 4,
        // where the panel goes and the detective stays hidden.
        tics(p, 107);
        QVERIFY(j.Cargando->visible());
        QCOMPARE(j.pantalla, int16_t(1));
        tics(p);
        QCOMPARE(j.pantalla, int16_t(4));
        QVERIFY(!j.Cargando->visible());
        QVERIFY(!j.Image3->visible());
    }

    // The panel goes whenever the walk that showed it stops, whatever stops it.
    void cargandoSeVaConElViaje_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("a mouse-down in the scene") << 0;
        QTest::newRow("the left arrow, no exit that way") << 1;
        QTest::newRow("the left arrow, with an exit") << 2;
        QTest::newRow("detective shown mid-walk, then arrival") << 3;
    }
    void cargandoSeVaConElViaje() {
        QFETCH(int, como);
        Partida p;
        Juego &j = jugarCon(p, 50, false);
        // Case 1 starts on screen 2, whose left arrow has no exit. The other cases start on screen
        // 1.
        irA(j, como == 1 ? 2 : 1);
        clic(j.Image2);
        // Three ticks of 50 put him at 3230, with the panel up.
        tics(p, 3);
        QVERIFY(j.Cargando->visible());
        switch (como) {
        case 0:
            clicEnEscena(j, 1500, 300);
            QVERIFY(!j.Cargando->visible());
            QVERIFY(!j.TimerBotonDelante->enabled());
            tics(p, 10);
            QVERIFY(!j.Cargando->visible());
            // Where the panel stood, the scene takes the clicks again.
            clicEnEscena(j, 4395, 2145);
            // Destino takes the clicked x, 4395, which shows that the click reached the scene.
            QCOMPARE(j.Destino, int16_t(4395));
            break;
        case 1:
            clic(j.Image4);
            QVERIFY(!j.Cargando->visible());
            tics(p, 10);
            QVERIFY(!j.Cargando->visible());
            // With no exit the walk stops where it was, at 3230.
            QCOMPARE(j.Image3->left(), 3230.f);
            break;
        case 2:
            clic(j.Image4);
            QVERIFY(!j.Cargando->visible());
            tics(p);  // the new walk has an exit: the panel is back
            QVERIFY(j.Cargando->visible());
            // With an exit the left walk takes one step back: 3230 - 50 = 3180.
            QCOMPARE(j.Image3->left(), 3180.f);
            break;
        case 3: {
            // While the menu is up, ProtaOn shows the detective and Command1 returns to the game.
            // The CierraCajas here closes any message box this opens.
            dentroDelModal([&] {
                CierraCajas cajas;
                clic(p.menu().ProtaOn);
                clic(p.menu().Command1);
            });
            clic(j.ElMenu);
            QVERIFY(j.Image3->visible());
            // Showing the detective mid-walk leaves the panel up until arrival.
            QVERIFY(j.Cargando->visible());
            // 200 ticks of 50 is more than the 106 steps needed from 3230 to pass 8500.
            tics(p, 200);
            QCOMPARE(j.pantalla, int16_t(4));
            QVERIFY(!j.Cargando->visible());
            break;
        }
        }
    }
};

TELMURCIO_TEST_MAIN(Viajes)
#include "tst_viajes.moc"
