// SPDX-License-Identifier: GPL-3.0-or-later
// Click-to-walk through the game window: a click in the scene or on the
// corpse walks the sprite, which shows the walking frames as the window's
// timers tick, and the menu's step applies behind it. The walking rules
// themselves, each case of them, are tested on the rules alone
// (tests/core/tst_nucleo_paseo.cpp).
#include "apoyo/andar.h"

#include <cmath>

using namespace prueba;

namespace {

constexpr float kAlto = 300;  // scene Y of the clicks: clear of the sprite

// The detective standing at that Left, as a set-up puts him.
void ponerLeft(Piloto &j, float left) { j.partida().colocarDetective(left, j.partida().paseo().top()); }

int destino(const Piloto &j) { return j.partida().paseo().destino(); }
bool zancadaDerecha(const Piloto &j) { return j.partida().paseo().zancadaDerecha(); }

}  // namespace

// Click-to-walk and the walking frames, as the window shows them.
class Caminar : public QObject {
    Q_OBJECT

private slots:
    void hastaElDestino_data() {
        QTest::addColumn<int>("paso");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<float>("inicio");
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("tics");
        QTest::addColumn<float>("final");
        QTest::addColumn<QString>("parado");
        QTest::newRow("right, 40 past the target") << 50 << true << 3080.f << 3990.f << 19 << 4030.f << "Prota1";
        QTest::newRow("left, 20 past the target") << 50 << true << 3080.f << 1500.f << 32 << 1480.f << "Prota3";
        QTest::newRow("hidden sprite walks the same") << 50 << false << 3080.f << 1500.f << 32 << 1480.f << "Prota3";
    }
    void hastaElDestino() {
        QFETCH(int, paso);
        QFETCH(bool, visible);
        QFETCH(float, inicio);
        QFETCH(float, x);
        QFETCH(int, tics);
        QFETCH(float, final);
        Programa p;
        Piloto &j = jugarCon(p, paso, visible);
        QCOMPARE(j.detective()->visible(), visible);
        ponerLeft(j, inicio);
        clicEnEscena(j, x, kAlto);
        QCOMPARE(destino(j), int(x));
        QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());
        const float signo = final > inicio ? 1 : -1;
        for (int k = 1; k < tics; ++k) {
            prueba::tics(p);
            QCOMPARE(float(j.detective()->leftTwips()), inicio + signo * float(k * paso));
            QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());
        }
        prueba::tics(p);
        QCOMPARE(float(j.detective()->leftTwips()), final);
        QVERIFY(!j.reloj(nucleo::Reloj::Paseo).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FotogramasDerecha).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled());
        QTEST(fotograma(j), "parado");
        p.tiempo.avanzar(1000);
        QCOMPARE(float(j.detective()->leftTwips()), final);
        QTEST(fotograma(j), "parado");
        QCOMPARE(float(j.detective()->topTwips()), 2100.f);
        QCOMPARE(pantalla(j), 1);
    }

    // A click on the other side turns the sprite round on the next tick, and
    // the left frames show as the window's timers tick.
    void vueltaAMedioCamino() {
        Programa p;
        Piloto &j = p.jugar();
        clicEnEscena(j, 6000, kAlto);
        tics(p, 8);  // 128 ms: one right frame at 116
        QCOMPARE(float(j.detective()->leftTwips()), 3480.f);
        clicEnEscena(j, 1500, kAlto + 15);
        QCOMPARE(destino(j), 1500);
        QCOMPARE(float(j.detective()->leftTwips()), 3480.f);
        tics(p);
        QCOMPARE(float(j.detective()->leftTwips()), 3430.f);
        QCOMPARE(fotograma(j), "Prota1");  // no left frame yet
        p.tiempo.avanzar(100);
        QCOMPARE(fotograma(j), "Prota3");
        p.tiempo.avanzar(100);
        QCOMPARE(fotograma(j), "Prota4");
    }

    // Frames change every 100 ms, from the first step on; a walk shorter than
    // that shows none, and the next walk goes on with the alternation.
    void fotogramas() {
        Programa p;
        Piloto &j = p.jugar();
        clicEnEscena(j, 3270, kAlto);  // 4 steps: 64 ms
        tics(p, 4);
        QVERIFY(!j.reloj(nucleo::Reloj::Paseo).enabled());
        QVERIFY(!zancadaDerecha(j));
        QCOMPARE(fotograma(j), "Prota1");

        clicEnEscena(j, 9060, kAlto);
        const qint64 primerPaso = p.tiempo.ahora() + kTic;
        p.tiempo.avanzar(kTic + 99);
        QVERIFY(!zancadaDerecha(j));  // no frame has come yet
        p.tiempo.avanzar(1);
        QCOMPARE(p.tiempo.ahora(), primerPaso + 100);
        QVERIFY(zancadaDerecha(j));  // the first, standing, has: the stride comes next
        const char *esperados[] = {"Prota1", "Prota2", "Prota1", "Prota2", "Prota1"};
        for (int i = 0; i < 5; ++i) {
            if (i > 0)
                p.tiempo.avanzar(1);
            QCOMPARE(fotograma(j), esperados[i]);
            p.tiempo.avanzar(99);
            QCOMPARE(fotograma(j), esperados[i]);
        }
        // Stopped after an odd number of frames, with no frame in between:
        // the next walk starts with the stride.
        QVERIFY(zancadaDerecha(j));
        clicEnEscena(j, 15 * std::ceil((float(j.detective()->leftTwips()) + 1) / 15), kAlto);  // one step
        tics(p);
        QVERIFY(!j.reloj(nucleo::Reloj::Paseo).enabled());
        QCOMPARE(fotograma(j), "Prota1");
        QVERIFY(zancadaDerecha(j));
        clicEnEscena(j, 9060, kAlto);
        p.tiempo.avanzar(kTic + 100);
        QCOMPARE(fotograma(j), "Prota2");
        p.tiempo.avanzar(100);
        QCOMPARE(fotograma(j), "Prota1");
        QVERIFY(!j.partida().paseo().zancadaIzquierda());  // the other phase untouched
    }

    // The walk goes on behind the menu; a new step applies from the next tick.
    void pasoCambiadoEnElMenu() {
        Programa p;
        Piloto &j = p.jugar();
        clicEnEscena(j, 9060, kAlto);
        tics(p, 2);
        QCOMPARE(float(j.detective()->leftTwips()), 3180.f);
        float detras = 0, conNuevoPaso = 0;
        dentroDelModal([&] {
            const Menu m = p.menu();
            tics(p);
            detras = float(j.detective()->leftTwips());
            clic(m.botonMas);
            tics(p);
            conNuevoPaso = float(j.detective()->leftTwips());
            clic(m.botonJugar);
        });
        clic(j.botonMenu());
        QVERIFY(!p.menu().isVisible());
        QCOMPARE(detras, 3230.f);
        QCOMPARE(conNuevoPaso, 3285.f);
        QCOMPARE(float(j.detective()->leftTwips()), 3285.f);
        tics(p);
        QCOMPARE(float(j.detective()->leftTwips()), 3340.f);
    }

    // A click on the corpse stops a running arrow walk, as a click in the
    // scene does, loading panel included; then he walks to the bar's bound.
    void muertoConFlechaEnMarcha_data() {
        QTest::addColumn<bool>("visible");
        QTest::newRow("visible") << true;
        QTest::newRow("hidden: the loading panel goes") << false;
    }
    void muertoConFlechaEnMarcha() {
        QFETCH(bool, visible);
        Programa p;
        Piloto &j = jugarCon(p, 50, visible);
        irA(j, 3);
        j.partida().mostrar(nucleo::Mando::Muerto, true);
        clic(j.flechaIzquierda());
        tics(p);
        QCOMPARE(float(j.detective()->leftTwips()), 3030.f);
        QCOMPARE(j.cargando()->visible(), !visible);
        clic(j.muerto());
        QCOMPARE(destino(j), 6020);
        QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FlechaIzquierda).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FlechaDerecha).enabled());
        QVERIFY(!j.cargando()->visible());
        tics(p);
        QCOMPARE(float(j.detective()->leftTwips()), 3080.f);
        tics(p, 20);
        QCOMPARE(float(j.detective()->leftTwips()), 3500.f);
        QVERIFY(!j.reloj(nucleo::Reloj::Paseo).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FotogramasDerecha).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled());
        QCOMPARE(fotograma(j), "Prota1");
        QCOMPARE(pantalla(j), 3);
    }
};

TELMURCIO_TEST_MAIN(Caminar)
#include "tst_caminar.moc"
