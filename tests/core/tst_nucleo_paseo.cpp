// SPDX-License-Identifier: GPL-3.0-or-later
// Walking and travel tick by tick: steps towards a click, the bounds, the
// walking frames, the arrow walks and their arrivals, the loading panel.
#include "content/contenido.h"
#include "mundo_de_ensayo.h"
#include "partida_de_ensayo.h"

#include <QTest>

using namespace nucleo;
using namespace prueba;

namespace {

// The small world's street leads both ways to the park, the left way taking
// the corpse away; the park, narrow here, leads only back, bringing it; the
// corpse's spot lies past the park's bound.
nucleo::Mundo paseable() {
    nucleo::Mundo m = mundoDeEnsayo();
    m.pantallas[0].atras = {.destino = ensayo::kParque, .llegada = 3000, .cambios = {ocultar(Mando::Muerto)}};
    m.pantallas[1].limites = {900, 3500};
    m.pantallas[1].atras = {.destino = ensayo::kCalle, .llegada = 4000, .cambios = {mostrar(Mando::Muerto)}};
    m.muerto.parada = 6020;
    return m;
}

const nucleo::Mundo &mundoPaseable() {
    static const nucleo::Mundo m = paseable();
    return m;
}

// A walker on that world (or another), standing at 3080 on the street unless told.
PaseoDeEnsayo andador(int paso = 50, int pantalla = ensayo::kCalle, float left = 3080,
                      const nucleo::Mundo &m = mundoPaseable()) {
    return PaseoDeEnsayo(m, paso, pantalla, left);
}

Lado lado(bool derecha) { return derecha ? Lado::Derecha : Lado::Izquierda; }
Reloj flechaDe(bool derecha) { return derecha ? Reloj::FlechaDerecha : Reloj::FlechaIzquierda; }

}  // namespace

// The detective's walks on a world of two screens.
class PruebaPaseo : public QObject {
    Q_OBJECT

private slots:
    void hastaElDestino_data() {
        QTest::addColumn<int>("paso");
        QTest::addColumn<float>("inicio");
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("tics");
        QTest::addColumn<float>("final");
        QTest::newRow("right, 40 past the target") << 50 << 3080.f << 3990.f << 19 << 4030.f;
        QTest::newRow("left, 20 past the target") << 50 << 3080.f << 1500.f << 32 << 1480.f;
        QTest::newRow("X equal to Left: one step right") << 50 << 3090.f << 3090.f << 1 << 3140.f;
        QTest::newRow("step 150, target 100 away: 50 past") << 150 << 3905.f << 4005.f << 1 << 4055.f;
        QTest::newRow("step 5, landing on it") << 5 << 3080.f << 3120.f << 8 << 3120.f;
        QTest::newRow("a half rounds to even, down") << 50 << 3000.f << 3100.5f << 2 << 3100.f;
        QTest::newRow("a half rounds to even, up") << 50 << 3000.f << 3101.5f << 3 << 3150.f;
    }
    void hastaElDestino() {
        QFETCH(int, paso);
        QFETCH(float, inicio);
        QFETCH(float, x);
        QFETCH(int, tics);
        QFETCH(float, final);
        PaseoDeEnsayo a = andador(paso, 1, inicio);
        a.paseo.caminarHacia(x);
        QVERIFY(a.vista.encendido(Reloj::Paseo));
        const bool derecha = final > inicio;
        const Reloj fotogramas = derecha ? Reloj::FotogramasDerecha : Reloj::FotogramasIzquierda;
        for (int k = 1; k < tics; ++k) {
            a.tics(Reloj::Paseo);
            QCOMPARE(a.vista.detLeft, inicio + (derecha ? 1.f : -1.f) * float(k * paso));
            QVERIFY(a.vista.encendido(Reloj::Paseo));
            QVERIFY(a.vista.encendido(fotogramas));
        }
        a.tics(Reloj::Paseo);
        QCOMPARE(a.vista.detLeft, final);
        QCOMPARE(float(a.paseo.left()), final);
        QVERIFY(a.quieto());
        QCOMPARE(a.vista.dibujo, derecha ? Fotograma::ParadoDerecha : Fotograma::ParadoIzquierda);
        QCOMPARE(a.vista.detTop, 2100.f);
        QCOMPARE(a.estado.pantalla, 1);
    }

    // Three steps from 120 short of a bound: the third lands on it, and no
    // more. The small world's wide and narrow screens, and every screen's two
    // bounds as the game's own screens give them.
    void limites_data() {
        QTest::addColumn<bool>("delJuego");
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<float>("limite");
        QTest::addColumn<bool>("derecha");
        QTest::newRow("wide, right") << false << 1 << 8500.f << true;
        QTest::newRow("wide, left") << false << 1 << 600.f << false;
        QTest::newRow("narrow, right") << false << 2 << 3500.f << true;
        QTest::newRow("narrow, left") << false << 2 << 900.f << false;
        const std::vector<Pantalla> &pantallas = contenido::mundo().pantallas;
        for (int n = 1; n <= int(pantallas.size()); ++n) {
            const Limites &l = pantallas[size_t(n - 1)].limites;
            QTest::addRow("screen %d right", n) << true << n << float(l.derecha) << true;
            QTest::addRow("screen %d left", n) << true << n << float(l.izquierda) << false;
        }
    }
    void limites() {
        QFETCH(bool, delJuego);
        QFETCH(int, pantalla);
        QFETCH(float, limite);
        QFETCH(bool, derecha);
        PaseoDeEnsayo a = andador(50, pantalla, derecha ? limite - 120 : limite + 120,
                                  delJuego ? contenido::mundo() : mundoPaseable());
        a.paseo.caminarHacia(derecha ? 9060 : 15);
        a.tics(Reloj::Paseo, 2);
        QCOMPARE(a.vista.detLeft, derecha ? limite - 20 : limite + 20);
        a.tics(Reloj::Paseo);
        QCOMPARE(a.vista.detLeft, limite);
        QVERIFY(a.quieto());
        QCOMPARE(a.vista.dibujo, derecha ? Fotograma::ParadoDerecha : Fotograma::ParadoIzquierda);
        a.tics(Reloj::Paseo, 5);  // stray ticks are clamped again
        QCOMPARE(a.vista.detLeft, limite);
        QCOMPARE(a.estado.pantalla, pantalla);
    }

    // Each direction's frames alternate standing and stride, every frame
    // switches the other direction's timer off, and a phase outlives its walk.
    void fotogramas_data() {
        QTest::addColumn<bool>("derecha");
        QTest::newRow("right") << true;
        QTest::newRow("left") << false;
    }
    void fotogramas() {
        QFETCH(bool, derecha);
        const Reloj mio = derecha ? Reloj::FotogramasDerecha : Reloj::FotogramasIzquierda;
        const Reloj otro = derecha ? Reloj::FotogramasIzquierda : Reloj::FotogramasDerecha;
        const Fotograma parado = derecha ? Fotograma::ParadoDerecha : Fotograma::ParadoIzquierda;
        const Fotograma zancada = derecha ? Fotograma::ZancadaDerecha : Fotograma::ZancadaIzquierda;
        PaseoDeEnsayo a = andador();
        a.paseo.caminarHacia(derecha ? 1000 : 5000);  // a step the other way: its frames on
        a.tics(Reloj::Paseo);
        QVERIFY(a.vista.encendido(otro));
        a.tics(mio);
        QVERIFY(!a.vista.encendido(otro));
        QCOMPARE(a.vista.dibujo, parado);
        for (Fotograma f : {zancada, parado, zancada}) {
            a.tics(mio);
            QCOMPARE(a.vista.dibujo, f);
        }
        QCOMPARE(derecha ? a.paseo.zancadaDerecha() : a.paseo.zancadaIzquierda(), false);
        a.tics(mio);
        QCOMPARE(derecha ? a.paseo.zancadaDerecha() : a.paseo.zancadaIzquierda(), true);
        QCOMPARE(derecha ? a.paseo.zancadaIzquierda() : a.paseo.zancadaDerecha(), false);  // the other untouched
        a.paseo.caminarHacia(derecha ? 5000 : 1000);
        a.tics(Reloj::Paseo);
        a.tics(mio);
        QCOMPARE(a.vista.dibujo, zancada);  // the new walk goes on with the stride
        a.paseo.colocar(3080, 2100);
        QVERIFY(!a.paseo.zancadaDerecha() && !a.paseo.zancadaIzquierda());
        QCOMPARE(a.vista.dibujo, Fotograma::ParadoDerecha);
    }

    // A click the other way turns him on the next tick; the frames pass to
    // the other direction's timer, and the right phase is kept for the next
    // walk right.
    void vueltaAMedioCamino() {
        PaseoDeEnsayo a = andador();
        a.paseo.caminarHacia(6000);
        a.tics(Reloj::Paseo, 8);
        QCOMPARE(a.vista.detLeft, 3480.f);
        QVERIFY(a.vista.encendido(Reloj::FotogramasDerecha));
        a.tics(Reloj::FotogramasDerecha);
        QVERIFY(a.paseo.zancadaDerecha());
        a.paseo.caminarHacia(1500);
        QVERIFY(!a.vista.encendido(Reloj::FotogramasDerecha));
        QVERIFY(!a.vista.encendido(Reloj::FotogramasIzquierda));
        QVERIFY(a.vista.encendido(Reloj::Paseo));
        a.tics(Reloj::Paseo);
        QCOMPARE(a.vista.detLeft, 3430.f);
        QVERIFY(a.vista.encendido(Reloj::FotogramasIzquierda));
        QVERIFY(!a.vista.encendido(Reloj::FotogramasDerecha));
        a.tics(Reloj::FotogramasIzquierda, 2);
        QCOMPARE(a.vista.dibujo, Fotograma::ZancadaIzquierda);
        QVERIFY(a.paseo.zancadaDerecha());
    }

    // The corpse's spot lies past the narrow screen's bound: he stops on it.
    void alMuerto() {
        PaseoDeEnsayo a = andador(50, 2, 3080);
        a.paseo.caminarAlMuerto();
        QCOMPARE(a.paseo.destino(), 6020);
        a.tics(Reloj::Paseo, 8);
        QCOMPARE(a.vista.detLeft, 3480.f);
        a.tics(Reloj::Paseo);
        QCOMPARE(a.vista.detLeft, 3500.f);
        QVERIFY(a.quieto());
    }

    // An arrow walk reaches the edge on the tick whose step gets to it; he
    // stands at the exit's arrival, facing that way, and the exit's changes
    // come before or after the loading panel goes.
    void bordes_data() {
        QTest::addColumn<bool>("derecha");
        QTest::addColumn<int>("paso");
        QTest::addColumn<float>("inicio");
        QTest::addColumn<int>("tics");
        QTest::addColumn<float>("llegada");
        QTest::newRow("from 3080") << true << 50 << 3080.f << 109 << 800.f;
        QTest::newRow("exactly 8500") << true << 50 << 8450.f << 1 << 800.f;
        QTest::newRow("8499 is not the edge") << true << 50 << 8449.f << 2 << 800.f;
        QTest::newRow("exactly 700") << false << 50 << 750.f << 1 << 3000.f;
        QTest::newRow("701 is not the edge") << false << 50 << 751.f << 2 << 3000.f;
        QTest::newRow("step 150, 50 past the edge") << true << 150 << 8400.f << 1 << 800.f;
        QTest::newRow("step 5") << false << 5 << 720.f << 4 << 3000.f;
    }
    void bordes() {
        QFETCH(bool, derecha);
        QFETCH(int, paso);
        QFETCH(float, inicio);
        QFETCH(int, tics);
        QFETCH(float, llegada);
        PaseoDeEnsayo a = andador(paso, 1, inicio);
        a.estado.muerto = true;  // the left exit hides the corpse, the right one leaves it
        a.paseo.caminarHacia(5000);
        a.paseo.flecha(lado(derecha));
        QVERIFY(!a.vista.encendido(Reloj::Paseo));
        QVERIFY(a.vista.encendido(flechaDe(derecha)));
        const float signo = derecha ? 1 : -1;
        a.tics(flechaDe(derecha), tics - 1);
        QCOMPARE(a.estado.pantalla, 1);
        QCOMPARE(a.vista.detLeft, inicio + signo * float(paso * (tics - 1)));
        QCOMPARE(a.vista.fondosPuestos, 0);
        a.vista.historiaMandos.clear();
        a.tics(flechaDe(derecha));
        QCOMPARE(a.vista.textoLectura,
                 QString("Prota.Left:  %1").arg(double(inicio + signo * float(paso * (tics - 1)))));
        QCOMPARE(a.estado.pantalla, 2);
        QCOMPARE(a.vista.fondoActual, 2);
        QCOMPARE(a.vista.fondosPuestos, 1);
        QCOMPARE(a.vista.detLeft, llegada);
        QCOMPARE(a.vista.detTop, 2100.f);
        QCOMPARE(a.vista.dibujo, derecha ? Fotograma::ParadoDerecha : Fotograma::ParadoIzquierda);
        QVERIFY(a.quieto());
        using MandoCambiado = QPair<Mando, bool>;
        const QList<MandoCambiado> esperados =
            derecha ? QList<MandoCambiado>{} : QList<MandoCambiado>{{Mando::Muerto, false}};
        QCOMPARE(a.vista.historiaMandos, esperados);
    }

    // With the detective hidden the panel stands in for the walk, from its
    // first step to the arrival.
    void cargando() {
        PaseoDeEnsayo a = andador();
        a.paseo.ver(false);
        a.paseo.flecha(Lado::Derecha);
        QVERIFY(!a.vista.visible(Mando::Cargando));
        a.tics(Reloj::FlechaDerecha);
        QVERIFY(a.vista.visible(Mando::Cargando));
        a.tics(Reloj::FlechaDerecha, 107);
        QVERIFY(a.vista.visible(Mando::Cargando));
        QCOMPARE(a.estado.pantalla, 1);
        a.tics(Reloj::FlechaDerecha);
        QCOMPARE(a.estado.pantalla, 2);
        QVERIFY(!a.vista.visible(Mando::Cargando));
        QVERIFY(!a.vista.visible(Mando::Detective));
    }

    // Shown, the detective walks without the panel.
    void sinCargando() {
        PaseoDeEnsayo a = andador();
        a.paseo.flecha(Lado::Derecha);
        a.tics(Reloj::FlechaDerecha, 109);
        QCOMPARE(a.estado.pantalla, 2);
        for (const auto &c : a.vista.historiaMandos)
            QVERIFY(!(c.first == Mando::Cargando && c.second));
    }

    // Whatever stops the arrow walk takes the panel with it.
    void cargandoSeVa_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("a click in the scene") << 0;
        QTest::newRow("the other arrow") << 1;
        QTest::newRow("a click on the corpse") << 2;
    }
    void cargandoSeVa() {
        QFETCH(int, como);
        PaseoDeEnsayo a = andador();
        a.paseo.ver(false);
        a.paseo.flecha(Lado::Derecha);
        a.tics(Reloj::FlechaDerecha, 3);
        QVERIFY(a.vista.visible(Mando::Cargando));
        switch (como) {
        case 0:
            a.paseo.caminarHacia(1500);
            QVERIFY(!a.vista.encendido(Reloj::FlechaDerecha));
            QVERIFY(!a.vista.visible(Mando::Cargando));
            break;
        case 1:
            a.paseo.flecha(Lado::Izquierda);
            QVERIFY(!a.vista.encendido(Reloj::FlechaDerecha));
            QVERIFY(a.vista.encendido(Reloj::FlechaIzquierda));
            QVERIFY(!a.vista.visible(Mando::Cargando));
            a.tics(Reloj::FlechaIzquierda);
            QVERIFY(a.vista.visible(Mando::Cargando));  // that way has an exit too
            QCOMPARE(a.vista.detLeft, 3180.f);
            break;
        case 2:
            a.paseo.caminarAlMuerto();  // the corpse ends the arrow walk too
            QVERIFY(!a.vista.encendido(Reloj::FlechaDerecha));
            QVERIFY(a.vista.encendido(Reloj::Paseo));
            QVERIFY(!a.vista.visible(Mando::Cargando));
            break;
        }
    }

    // An arrow with no exit stops the click-walk and its frames; its ticks
    // then move nothing, only the read-out follows.
    void sinSalida() {
        PaseoDeEnsayo a = andador(50, 2, 2500);
        a.paseo.ver(false);
        a.paseo.caminarHacia(1500);
        a.tics(Reloj::Paseo, 2);
        a.paseo.flecha(Lado::Derecha);
        QVERIFY(!a.vista.encendido(Reloj::Paseo));
        QVERIFY(!a.vista.encendido(Reloj::FotogramasIzquierda));
        QVERIFY(a.vista.encendido(Reloj::FlechaDerecha));
        const Fotograma antes = a.vista.dibujo;
        a.vista.historiaRelojes.clear();
        a.tics(Reloj::FlechaDerecha, 30);
        QCOMPARE(a.vista.detLeft, 2400.f);
        QCOMPARE(a.vista.textoLectura, QString("Prota.Left:  2400"));
        QCOMPARE(a.vista.dibujo, antes);
        QVERIFY(a.vista.historiaRelojes.isEmpty());
        QVERIFY(!a.vista.visible(Mando::Cargando));
        QCOMPARE(a.estado.pantalla, 2);
        QCOMPARE(a.vista.fondosPuestos, 0);
    }

    // Through a door: where the door's row says, facing right, every walk of the click over.
    void entrar() {
        PaseoDeEnsayo a = andador();
        a.paseo.caminarHacia(1000);
        a.tics(Reloj::Paseo, 3);
        a.paseo.llegar({2, 750});  // as a door's row brings him
        QCOMPARE(a.estado.pantalla, 2);
        QCOMPARE(a.vista.fondoActual, 2);
        QCOMPARE(a.vista.detLeft, 750.f);
        QCOMPARE(a.vista.detTop, 2100.f);
        QCOMPARE(a.vista.dibujo, Fotograma::ParadoDerecha);
        QVERIFY(a.quieto());
    }

    // Negative Lefts read without the blank.
    void lecturaNegativa() {
        PaseoDeEnsayo a = andador(50, 2, -250);
        a.paseo.flecha(Lado::Derecha);
        a.tics(Reloj::FlechaDerecha);
        QCOMPARE(a.vista.textoLectura, QString("Prota.Left: -250"));
    }
};

QTEST_APPLESS_MAIN(PruebaPaseo)
#include "tst_nucleo_paseo.moc"
