// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: walking speed, story, visibility, play and the ways out.
#include "apoyo/apoyo.h"

using namespace prueba;

class MenuPrincipal : public QObject {
    Q_OBJECT

private slots:
    void pasos_data() {
        QTest::addColumn<int>("mas");
        QTest::addColumn<int>("menos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("masActivo");
        QTest::addColumn<bool>("menosActivo");
        // The speed starts at 50 and each Command4 click adds 5: twenty clicks reach 150, where
        // Command4 turns off; nineteen stop at 145 with both still on.
        QTest::newRow("start") << 0 << 0 << "50" << true << true;
        QTest::newRow("twenty plus") << 20 << 0 << "150" << false << true;
        QTest::newRow("nineteen plus") << 19 << 0 << "145" << true << true;
        // Each Command5 click takes 5 off: nine clicks from 50 leave 5, where Command5 turns off
        // while Command4 stays on.
        QTest::newRow("nine minus") << 0 << 9 << "5" << true << false;
    }
    void pasos() {
        QFETCH(int, mas);
        QFETCH(int, menos);
        Partida p;
        Primero &m = p.menu();
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        for (int i = 0; i < mas; ++i)
            clic(m.Command4);
        for (int i = 0; i < menos; ++i)
            clic(m.Command5);
        QFETCH(QString, valor);
        // The list on show and the Numero field must agree with each other and with the row's
        // value.
        QCOMPARE(m.List1->items(), QStringList{valor});
        QCOMPARE(QString::number(m.Numero), valor);
        QTEST(m.Command4->isEnabled(), "masActivo");
        QTEST(m.Command5->isEnabled(), "menosActivo");
    }

    // The click handlers are called directly, with no mouse events: nine decreases to 5, then one
    // increase to 10 must turn Command5 back on.
    void unMasTrasElMinimoReactivaMenos() {
        Partida p;
        Primero &m = p.menu();
        m.show();
        for (int i = 0; i < 9; ++i)
            m.Command5_Click();
        QVERIFY(!m.Command5->isEnabled());
        m.Command4_Click();
        QCOMPARE(m.List1->items(), QStringList{"10"});
        QVERIFY(m.Command5->isEnabled());
        QVERIFY(m.Command4->isEnabled());
    }

    void historia() {
        Partida p;
        Primero &m = p.menu();
        m.show();
        CierraCajas cajas;
        // The CierraCajas above records the title and text of the box this click raises.
        clic(m.Command2);
        // The title is compared letter for letter, as the game writes it.
        QCOMPARE(cajas.titulos, QStringList{"Histoia"});
        QVERIFY(cajas.textos.value(0).contains("Jim"));
        // Reading the story must not load the game.
        QVERIFY(!p.app->hayJuego());
    }

    // "Off" before the first play loads the game hidden; play then shows it
    // without running the set-up again, the detective hidden, nothing selected.
    void offAntesDeJugar() {
        Partida p;
        Primero &m = p.menu();
        m.show();
        {
            CierraCajas cajas;
            clic(m.ProtaOff);
            QCOMPARE(cajas.textos, QStringList{"Protagonista NO visible ACTIVADO."});
            QCOMPARE(cajas.titulos, QStringList{"Detective Telmurcio."});
        }
        QVERIFY(p.app->hayJuego());
        Juego &j = p.juego();
        QVERIFY(!j.isVisible());
        QVERIFY(!j.Image3->visible());
        // Pending events are delivered before the click on play, so play acts on a settled window.
        procesar();
        clic(m.Command1);
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        procesar();
        QVERIFY(!m.isVisible());
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.objetos->items(), QStringList{"Placa"});
        // An index of -1 means no inventory item is selected.
        QCOMPARE(j.objetos->listIndex(), -1);
        QVERIFY(!j.Image3->visible());
    }

    // From the menu opened over the game, Off and On act on the game behind at
    // once, and play goes back to the game exactly as it was.
    void menuSobreElJuego() {
        Partida p;
        Juego &j = p.jugar();
        // The caption and Image3's left edge get marker values that running the set-up again would
        // overwrite; 689 and 690 check that they survive.
        j.acciones->setCaption("Mirar ");
        j.Image3->setLeft(4321);
        // offVisto starts true and onVisto false, so the checks at 683 and 684 fail if the lambda
        // never ran.
        bool offVisto = true, onVisto = false, juegoVisible = false;
        // The lambda runs inside the menu's modal loop, which clicking ElMenu at 682 opens;
        // clicking play at 680 ends that loop.
        dentroDelModal([&] {
            Primero &m = p.menu();
            {
                CierraCajas cajas;
                m.ProtaOff_Click();
            }
            offVisto = j.Image3->visible();
            {
                CierraCajas cajas;
                m.ProtaOn_Click();
            }
            onVisto = j.Image3->visible();
            juegoVisible = j.isVisible();
            clic(m.Command1);
        });
        clic(j.ElMenu);
        QVERIFY(!offVisto);
        QVERIFY(onVisto);
        QVERIFY(juegoVisible);
        QVERIFY(!p.menu().isVisible());
        QVERIFY(j.isVisible());
        // The expected value is cast to int16_t so that both sides of QCOMPARE have the same type.
        QCOMPARE(j.pantalla, int16_t(1));
        QCOMPARE(j.Image3->left(), 4321.0f);
        QCOMPARE(j.acciones->caption(), QString("Mirar "));
        QCOMPARE(j.objetos->items(), QStringList{"Placa"});
        QCOMPARE(j.resultado->items(), QStringList{"...¿Que hago ahora?."});
        QVERIFY(!p.terminada);
    }

    void salidas_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("quit button") << 0;
        QTest::newRow("menu close box") << 1;
        QTest::newRow("game close box") << 2;
        QTest::newRow("menu closed over the game") << 3;
    }
    void salidas() {
        QFETCH(int, como);
        Partida p;
        // The value of como picks the exit: 0 the quit button, 1 closing the menu, 2 closing the
        // game window, 3 closing the menu while it is opened over the game.
        if (como == 0) {
            p.menu().show();
            clic(p.menu().Command3);
        } else if (como == 1) {
            p.menu().show();
            p.menu().close();
        } else if (como == 2) {
            p.jugar().close();
        } else {
            Juego &j = p.jugar();
            dentroDelModal([&] { p.menu().close(); });
            j.ElMenu_Click();
        }
        QVERIFY(p.terminada);
        QVERIFY(!p.menu().isVisible());
        // The game window is only checked when the game was loaded; the menu exits at 0 and 1
        // never load it.
        QVERIFY(!p.app->hayJuego() || !p.juego().isVisible());
    }
};

TELMURCIO_TEST_MAIN(MenuPrincipal)
#include "tst_menu.moc"
