// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: walking speed, story, visibility, play and the ways out.
#include "apoyo/apoyo.h"

using namespace prueba;

// The main menu.
class MenuPrincipal : public QObject {
    Q_OBJECT

private slots:
    // Each row gives clicks on plus and on minus from a fresh program, and the speed shown and
    // stored after them. The rows suggest steps of 5: 50 + 20×5 = 150 with plus then disabled, 50
    // + 19×5 = 145 with both enabled, and 50 − 9×5 = 5 with minus disabled.
    void pasos_data() {
        QTest::addColumn<int>("mas");
        QTest::addColumn<int>("menos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("masActivo");
        QTest::addColumn<bool>("menosActivo");
        QTest::newRow("start") << 0 << 0 << "50" << true << true;
        QTest::newRow("twenty plus") << 20 << 0 << "150" << false << true;
        QTest::newRow("nineteen plus") << 19 << 0 << "145" << true << true;
        QTest::newRow("nine minus") << 0 << 9 << "5" << true << false;
    }
    void pasos() {
        QFETCH(int, mas);
        QFETCH(int, menos);
        Programa p;
        const Menu m = p.menu();
        m.show();
        // Waits until the window is exposed so the clicks that follow reach a window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m.ventana()));
        for (int i = 0; i < mas; ++i)
            clic(m.botonMas);
        for (int i = 0; i < menos; ++i)
            clic(m.botonMenos);
        QFETCH(QString, valor);
        // The speed list must hold exactly one entry, and it must match the setting the program
        // keeps.
        QCOMPARE(m.listaVelocidad->items(), QStringList{valor});
        QCOMPARE(QString::number(p.ajustes().paso()), valor);
        QTEST(m.botonMas->isEnabled(), "masActivo");
        QTEST(m.botonMenos->isEnabled(), "menosActivo");
    }

    // From the lowest speed, which nine decreases reach, one increase gives 10 and must enable
    // minus again without disabling plus.
    void unMasTrasElMinimoReactivaMenos() {
        Programa p;
        const Menu m = p.menu();
        m.show();
        for (int i = 0; i < 9; ++i)
            m.bajarVelocidad();
        QVERIFY(!m.botonMenos->isEnabled());
        m.subirVelocidad();
        QCOMPARE(m.listaVelocidad->items(), QStringList{"10"});
        QVERIFY(m.botonMenos->isEnabled());
        QVERIFY(m.botonMas->isEnabled());
    }

    void historia() {
        Programa p;
        const Menu m = p.menu();
        m.show();
        // CierraCajas is built before the click so it catches the box that the click raises.
        CierraCajas cajas;
        clic(m.botonHistoria);
        QCOMPARE(cajas.titulos, QStringList{"Histoia"});
        QVERIFY(cajas.textos.value(0).contains("Jim"));
        // Reading the story must not load a game.
        QVERIFY(!p.hayJuego());
    }

    // Each of the menu's boxes destroyed from outside (on X11) counts as
    // dismissed: the program goes on, what the box announced is done, and the
    // menu answers again.
    void cajaDestruidaDesdeFuera_data() {
        // Each row names the control that raises a box, and how the detective should look
        // afterwards when a game exists. Off hides him and the other two leave him visible.
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("detectiveVisible");
        QTest::newRow("Historia") << "botonHistoria" << true;
        QTest::newRow("Off") << "botonOcultar" << false;
        QTest::newRow("On") << "botonMostrar" << true;
    }
    void cajaDestruidaDesdeFuera() {
        QFETCH(QString, boton);
        Programa p;
        const Menu m = p.menu();
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(m.ventana()));
        QWidget *pulsado = m.controlLlamado(boton);
        bool cerrada = false;
        // The callback runs while the box is up. The assignment inside the condition records
        // whether the outside destruction worked, and hiding the box is the fallback so the modal
        // loop still returns.
        dentroDelModal([&] {
            QWidget *caja = QApplication::activeModalWidget();
            if (caja && !(cerrada = destruirDesdeFuera(caja)))
                caja->hide();  // never left waiting
        });
        clic(pulsado);
        QVERIFY(cerrada);
        QVERIFY(!p.terminada);
        QVERIFY(m.isVisible());
        // The check runs only when the click loaded a game. In the historia test, the story button
        // does not.
        if (p.hayJuego())
            QTEST(p.juego().detective()->visible(), "detectiveVisible");
        // A second click on the same control must raise exactly one new box, which shows that the
        // menu still answers.
        CierraCajas cajas;
        clic(pulsado);
        QCOMPARE(cajas.textos.size(), 1);
    }

    // "Off" before the first play loads the game hidden; play then shows it
    // without running the set-up again, the detective hidden, nothing selected.
    void offAntesDeJugar() {
        Programa p;
        const Menu m = p.menu();
        m.show();
        {
            CierraCajas cajas;
            clic(m.botonOcultar);
            QCOMPARE(cajas.textos, QStringList{"Protagonista NO visible ACTIVADO."});
            QCOMPARE(cajas.titulos, QStringList{"Detective Telmurcio."});
        }
        // Off alone is enough to load the game, while its window stays hidden.
        QVERIFY(p.hayJuego());
        Piloto &j = p.juego();
        QVERIFY(!j.ventana()->isVisible());
        QVERIFY(!j.detective()->visible());
        procesar();
        clic(m.botonJugar);
        QVERIFY(QTest::qWaitForWindowExposed(j.ventana()));
        procesar();
        QVERIFY(!m.isVisible());
        // After play, the set-up messages appear once. The inventory holds only the starting item,
        // with no row selected (index -1) and the keyboard focus on it.
        QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.inventario()->items(), QStringList{"Placa"});
        QCOMPARE(j.inventario()->listIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        QVERIFY(!j.detective()->visible());
    }

    // From the menu opened over the game, Off and On act on the game behind at
    // once, and play goes back to the game exactly as it was.
    void menuSobreElJuego() {
        Programa p;
        Piloto &j = p.jugar();
        j.frase()->setCaption("Mirar ");
        j.detective()->setLeft(4321);
        // Each flag starts at the value the test rejects, so if the callback never runs the checks
        // at the end fail.
        bool offVisto = true, onVisto = false, juegoVisible = false;
        // The callback is registered first, and the menu button click at the end of this method
        // opens the modal that runs it. Play inside the callback closes that modal and returns
        // control here.
        dentroDelModal([&] {
            const Menu m = p.menu();
            {
                CierraCajas cajas;
                m.ocultarDetective();
            }
            offVisto = j.detective()->visible();
            {
                CierraCajas cajas;
                m.mostrarDetective();
            }
            onVisto = j.detective()->visible();
            juegoVisible = j.ventana()->isVisible();
            // Play from the menu over a game must go back to that game and not start a new one.
            // The checks below confirm that the caption, the position and the lists are unchanged.
            clic(m.botonJugar);
        });
        clic(j.botonMenu());
        QVERIFY(!offVisto);
        QVERIFY(onVisto);
        QVERIFY(juegoVisible);
        QVERIFY(!p.menu().isVisible());
        QVERIFY(j.ventana()->isVisible());
        QCOMPARE(pantalla(j), 1);
        QCOMPARE(float(j.detective()->leftTwips()), 4321.0f);
        QCOMPARE(j.frase()->caption(), QString("Mirar "));
        QCOMPARE(j.inventario()->items(), QStringList{"Placa"});
        QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});
        QVERIFY(!p.terminada);
    }

    // Each value picks one branch in salidas. 0 to 2 are the plain ways out, 3 and 6 act on the
    // menu opened over a running game, and 4 to 6 destroy a window from outside.
    void salidas_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("quit button") << 0;
        QTest::newRow("menu close box") << 1;
        QTest::newRow("game close box") << 2;
        QTest::newRow("menu closed over the game") << 3;
        QTest::newRow("menu destroyed from outside") << 4;
        QTest::newRow("game destroyed from outside") << 5;
        QTest::newRow("menu destroyed over the game") << 6;
    }
    void salidas() {
        QFETCH(int, como);
        Programa p;
        if (como == 0) {
            p.menu().show();
            clic(p.menu().botonSalir);
        } else if (como == 1) {
            p.menu().show();
            p.menu().close();
        } else if (como == 2) {
            p.jugar().ventana()->close();
        } else if (como == 3) {
            Piloto &j = p.jugar();
            // The close runs inside the menu's modal loop, which abrirMenu then opens.
            dentroDelModal([&] { p.menu().close(); });
            j.abrirMenu();
        } else if (como == 4) {
            p.menu().show();
            QVERIFY(QTest::qWaitForWindowExposed(p.menu().ventana()));
            destruirDesdeFuera(p.menu().ventana());
        } else if (como == 5) {
            destruirDesdeFuera(p.jugar().ventana());
        } else {
            Piloto &j = p.jugar();
            dentroDelModal([&] {
                // If destruction from outside fails, hiding the menu still ends the modal loop.
                if (!destruirDesdeFuera(p.menu().ventana()))
                    p.menu().hide();  // never left waiting
            });
            j.abrirMenu();
        }
        // Every way out must end the program with the menu hidden, and with the game either never
        // loaded or hidden.
        QVERIFY(p.terminada);
        QVERIFY(!p.menu().isVisible());
        QVERIFY(!p.hayJuego() || !p.juego().ventana()->isVisible());
    }
};

TELMURCIO_TEST_MAIN(MenuPrincipal)
#include "tst_menu.moc"
