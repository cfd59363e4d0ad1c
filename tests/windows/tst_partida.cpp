// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played as a player plays it: from the main menu, by clicks on
// verbs, things, arrows, the inventory and the continue button, to "Fin".
// Things are clicked where the screen's own boxes put them, the detective
// standing in front of them or not, and each conversation says what its table holds.
// After every click the scene is painted with the screen's own background,
// with the backgrounds kept to their bound and to one.
#include "apoyo/apoyo.h"
#include "apoyo/fondos.h"
#include "apoyo/jugador.h"

using namespace prueba;

// The whole case, from the menu to the end.
class PartidaEntera : public QObject {
    Q_OBJECT

private slots:
    void delBarHastaElFin_data() {
        QTest::addColumn<int>("limite");
        QTest::newRow("backgrounds kept to their bound") << dibujos::Fondos::kLimite;
        QTest::newRow("one background kept") << 1;
    }
    void delBarHastaElFin() {
        QFETCH(int, limite);
        Programa p;
        p.menu().show();
        clic(p.menu().botonJugar);
        Juego &j = p.juego();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        procesar();
        j.fondos().limitar(limite);
        Jugador yo(p, j);
        yo.trasCadaPaso = [&] {
            QCOMPARE(fondoEquivocado(j, pantalla(j), true), QString());
            QVERIFY(j.fondos().guardados().size() <= limite);
        };
        auto objetos = [&] { return j.inventario->items(); };

        // The pistol from the car, the paper on the road.
        yo.izquierda(2);
        yo.verbo("Coger");
        yo.cosa("Coche");
        QCOMPARE(j.frase->caption(), QString("Coger Coche"));
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola"}));
        yo.derecha(1);
        yo.derecha(4);
        yo.derecha(5);
        yo.verbo("Coger");
        yo.cosa("Papel");
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola", "Papel"}));

        // Into the bar by force, and a sample of Jim's blood.
        yo.izquierda(4);
        yo.izquierda(1);
        yo.andarHasta("Puerta");
        yo.verbo("Golpear");
        yo.cosa("Puerta");
        QCOMPARE(pantalla(j), 3);
        QVERIFY(j.muerto->visible());
        QCOMPARE(j.mensajes->count(), 1);
        yo.verbo("Usar");
        yo.objeto("Papel");
        QCOMPARE(j.frase->caption(), QString("Usar Papel con "));
        clic(j.muerto);
        QCOMPARE(j.frase->caption(), QString("Usar Papel con Muerto"));
        QCOMPARE(objetos().last(), QString("Sangre de Jim"));

        // The blood on the ground by the suspect.
        yo.izquierda(1);
        QVERIFY(!j.muerto->visible());
        yo.derecha(4);
        yo.verbo("Usar");
        yo.objeto("Papel");
        yo.cosa("Sangre");
        QCOMPARE(j.frase->caption(), QString("Usar Papel con Sangre"));
        QCOMPARE(objetos().last(), QString("Papel y sangre"));

        // The boss sees the evidence.
        yo.derecha(5);
        yo.derecha(6);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        QCOMPARE(pantalla(j), 7);
        yo.verbo("Usar");
        yo.cosa("Oficina");
        QCOMPARE(pantalla(j), 9);
        yo.verbo("Usar");
        yo.objeto("Papel y sangre");
        yo.cosa("Jefe");
        QCOMPARE(j.frase->caption(), QString("Usar Papel y sangre con Jefe"));
        QVERIFY(!verbo(j, "Mirar")->visible());
        const QList<QStringList> jefe = yo.guion();
        QVERIFY(jefe.size() > 1);
        QCOMPARE(yo.charla(), jefe);
        QVERIFY(marcado(j, "habladoJefe"));
        QVERIFY(verbo(j, "Mirar")->visible() && j.flechaIzquierda->visible());

        // The shop, and the scent.
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.verbo("Usar");
        yo.cosa("Camino");
        QCOMPARE(pantalla(j), 10);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        QCOMPARE(pantalla(j), 11);
        yo.verbo("Hablar");
        yo.cosa("Cornudo");
        QCOMPARE(j.frase->caption(), QString("Hablar con Cornudo"));
        const QList<QStringList> cornudo = yo.guion();
        QVERIFY(cornudo.size() > 1);
        QCOMPARE(yo.charla(), cornudo);
        QVERIFY(marcado(j, "habladoCornudo"));
        QCOMPARE(objetos().last(), QString("Calienta Burras"));
        QVERIFY(!j.flechaDerecha->visible());

        // Stronger in the toilet, stronger still with Jim's blood.
        yo.izquierda(10);
        yo.izquierda(5);
        yo.derecha(6);
        yo.verbo("Usar");
        yo.cosa("Puerta");
        yo.verbo("Usar");
        yo.cosa("Oficina/Aseo");
        QCOMPARE(pantalla(j), 8);
        yo.verbo("Usar");
        yo.objeto("Calienta Burras");
        yo.cosa("Vater");
        QCOMPARE(objetos().last(), QString("Super Calienta Burras"));
        yo.verbo("Usar");
        yo.objeto("Super Calienta Burras");
        yo.objeto("Sangre de Jim");
        QCOMPARE(j.frase->caption(), QString("Usar Super Calienta Burras con Sangre de Jim"));
        QCOMPARE(objetos(), (QStringList{"Placa", "Pistola", "Papel", "Sangre de Jim", "Papel y sangre",
                                         "Hiper Calienta Burras"}));

        // Back to the suspect with it: the case is closed.
        yo.izquierda(7);
        yo.izquierda(6);
        yo.izquierda(5);
        yo.izquierda(4);
        yo.verbo("Usar");
        yo.objeto("Hiper Calienta Burras");
        bool finVisible = false, juegoDetras = false;
        int lineas = -1;
        dentroDelModal([&] {
            finVisible = p.app->yasta().isVisible();
            juegoDetras = j.isVisible();
            lineas = j.mensajes->count();
            if (finVisible)
                clic(p.app->yasta().botonFin);
        });
        yo.cosa("Negro");
        procesar();  // a look for the end window that found none runs now
        QVERIFY(finVisible);
        QVERIFY(juegoDetras);
        QCOMPARE(lineas, 0);
        QVERIFY(p.terminada);
    }
};

TELMURCIO_TEST_MAIN(PartidaEntera)
#include "tst_partida.moc"
