// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow buttons: walking to the edge, every passage of the travel graph,
// arrows that lead nowhere and the loading panel of the unseen detective.
#include "apoyo/andar.h"

#include "content/contenido.h"

using namespace prueba;

namespace {

QString lectura(int left) { return QString("Prota.Left:  %1").arg(left); }

// '+' shows, '-' hides, '.' leaves as it was.
bool tras(char cambio, bool antes) { return cambio == '.' ? antes : cambio == '+'; }

// The detective standing at that Left, as a set-up puts him.
void ponerLeft(Piloto &j, float left) { j.partida().colocarDetective(left, j.partida().paseo().top()); }

// The scene shows screen n's background.
bool muestraFondo(Piloto &j, int n) { return j.escena()->picture().cacheKey() == j.fondo(n).cacheKey(); }

// Screen n has a way out to the right, or to the left.
bool haySalida(int n, bool derecha) {
    const nucleo::Pantalla *p = contenido::mundo().pantalla(n);
    return (derecha ? p->adelante : p->atras).destino != 0;
}

}  // namespace

// The arrows and every passage between screens.
class Viajes : public QObject {
    Q_OBJECT

private slots:
    // From 3080 at step 50 the right arrow leaves screen 1 on the tick that
    // first reaches 8530, and he stands on screen 4 at 800.
    void delBarAlasAfueras() {
        Programa p;
        Piloto &j = p.jugar();
        clic(j.flechaDerecha());
        QVERIFY(j.reloj(nucleo::Reloj::FlechaDerecha).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::Paseo).enabled());
        tics(p);
        QCOMPARE(float(j.detective()->leftTwips()), 3130.f);
        QCOMPARE(j.lecturaLeft()->caption(), lectura(3080));
        QVERIFY(j.reloj(nucleo::Reloj::FotogramasDerecha).enabled());
        tics(p, 107);
        QCOMPARE(float(j.detective()->leftTwips()), 8480.f);
        QCOMPARE(j.lecturaLeft()->caption(), lectura(8430));
        QCOMPARE(pantalla(j), 1);
        tics(p);
        QCOMPARE(j.lecturaLeft()->caption(), lectura(8480));
        QCOMPARE(pantalla(j), 4);
        QVERIFY(muestraFondo(j, 4));
        QCOMPARE(float(j.detective()->leftTwips()), 800.f);
        QCOMPARE(float(j.detective()->topTwips()), 2100.f);
        QCOMPARE(fotograma(j), "Prota1");
        QVERIFY(!j.reloj(nucleo::Reloj::FlechaDerecha).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FotogramasDerecha).enabled());
        QVERIFY(!j.lecturaLeft()->visible());
        QVERIFY(!j.cargando()->visible());
        p.tiempo.avanzar(1000);
        QCOMPARE(float(j.detective()->leftTwips()), 800.f);
        QCOMPARE(fotograma(j), "Prota1");
        QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.inventario()->items(), QStringList{"Placa"});
    }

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
        Programa p;
        Piloto &j = jugarCon(p, paso);
        ponerLeft(j, inicio);
        clic(adelante ? j.flechaDerecha() : j.flechaIzquierda());
        prueba::tics(p, tics - 1);
        QCOMPARE(pantalla(j), 1);
        QCOMPARE(float(j.detective()->leftTwips()), inicio + float((adelante ? 1 : -1) * paso * (tics - 1)));
        prueba::tics(p);
        QTEST(pantalla(j), "destino");
        QTEST(float(j.detective()->leftTwips()), "llegada");
        QCOMPARE(fotograma(j), adelante ? "Prota1" : "Prota3");
    }

    // Every passage of the travel graph, read from the screens' exits, from
    // both states of the corpse it may show or hide. The arrows on arrival are
    // the new screen's ways out.
    void llegadas_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<bool>("adelante");
        QTest::addColumn<int>("hacia");
        QTest::addColumn<float>("llegada");
        QTest::addColumn<QString>("muerto");
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n)
            for (bool adelante : {true, false}) {
                const nucleo::Salida &s = adelante ? m.pantalla(n)->adelante : m.pantalla(n)->atras;
                if (s.destino == 0)
                    continue;
                auto cambio = [&](nucleo::Mando mando) {
                    QString r = ".";
                    for (const nucleo::Cambio &c : s.cambios)
                        if (c.mando == mando)
                            r = c.visible ? "+" : "-";
                    return r;
                };
                QTest::addRow("%d %c %d", n, adelante ? '>' : '<', s.destino)
                    << n << adelante << s.destino << float(s.llegada) << cambio(nucleo::Mando::Muerto);
            }
    }
    void llegadas() {
        QFETCH(int, desde);
        QFETCH(bool, adelante);
        QFETCH(int, hacia);
        QFETCH(QString, muerto);
        for (bool antes : {false, true}) {
            Programa p;
            Piloto &j = p.jugar();
            irA(j, desde);
            j.frase()->setCaption("Mirar ");
            ponerLeft(j, adelante ? 8450 : 750);
            clic(adelante ? j.flechaDerecha() : j.flechaIzquierda());
            j.partida().mostrar(nucleo::Mando::Muerto, antes);
            tics(p);
            QCOMPARE(pantalla(j), hacia);
            QVERIFY(muestraFondo(j, hacia));
            QTEST(float(j.detective()->leftTwips()), "llegada");
            QCOMPARE(float(j.detective()->topTwips()), 2100.f);
            QCOMPARE(fotograma(j), adelante ? "Prota1" : "Prota3");
            QCOMPARE(j.flechaDerecha()->visible(), haySalida(hacia, true));
            QCOMPARE(j.flechaIzquierda()->visible(), haySalida(hacia, false));
            QCOMPARE(j.muerto()->visible(), tras(muerto[0].toLatin1(), antes));
            QVERIFY(!j.cargando()->visible());
            QVERIFY(!j.reloj(nucleo::Reloj::FlechaDerecha).enabled() &&
                    !j.reloj(nucleo::Reloj::FlechaIzquierda).enabled());
            QVERIFY(!j.reloj(nucleo::Reloj::FotogramasDerecha).enabled() &&
                    !j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled());
            QCOMPARE(j.frase()->caption(), QString("Mirar "));
            QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});
        }
    }

    // The passage from 10 back to 5 brings back the right arrow that the way
    // into the city had hidden.
    void laCiudadDevuelveLaFlechaDerecha() {
        Programa p;
        Piloto &j = jugarCon(p, 150);
        irA(j, 5);
        ponerLeft(j, 8400);
        clic(j.flechaDerecha());
        tics(p);
        QCOMPARE(pantalla(j), 6);
        QVERIFY(!j.flechaDerecha()->visible());
        irA(j, 10);  // the city, entered by its path
        ponerLeft(j, 750);
        clic(j.flechaIzquierda());
        tics(p);
        QCOMPARE(pantalla(j), 5);
        QVERIFY(j.flechaDerecha()->visible());
        ponerLeft(j, 8400);
        clic(j.flechaDerecha());
        tics(p);
        QCOMPARE(pantalla(j), 6);
    }

    // Every arrow that leads nowhere, read from the screens' exits: it never
    // shows, and a click where it would be leaves the walk under way, its
    // frames and the lit verb as they were; no arrow walk starts.
    void sinSalida_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<bool>("adelante");
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n)
            for (bool adelante : {true, false})
                if (!haySalida(n, adelante))
                    QTest::addRow("%s arrow on %d", adelante ? "right" : "left", n) << n << adelante;
    }
    void sinSalida() {
        QFETCH(int, pantalla);
        QFETCH(bool, adelante);
        Programa p;
        Piloto &j = jugarCon(p, 50, false);
        irA(j, pantalla);
        tk::Imagen *flecha = adelante ? j.flechaDerecha() : j.flechaIzquierda();
        QVERIFY(!flecha->visible());
        QCOMPARE((adelante ? j.flechaIzquierda() : j.flechaDerecha())->visible(), haySalida(pantalla, !adelante));
        clicEnEscena(j, 1500, 300);
        tics(p, 14);  // left frames at 116 and 216: mid-stride
        clic(verbo(j, "Mirar"));
        clic(flecha);
        QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());
        QVERIFY(j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled());
        QVERIFY(!j.reloj(nucleo::Reloj::FlechaDerecha).enabled() && !j.reloj(nucleo::Reloj::FlechaIzquierda).enabled());
        QCOMPARE(verbo(j, "Mirar")->picture().cacheKey(), j.dibujo("mirar2").cacheKey());
        tics(p, 30);
        QCOMPARE(prueba::pantalla(j), pantalla);
        QVERIFY(!j.cargando()->visible());
        QCOMPARE(j.lecturaLeft()->caption(), QString("Prota.Left"));
    }

    // With the detective hidden, the panel stands in for the walk from its
    // first tick to the arrival.
    void cargandoDuranteElViaje() {
        Programa p;
        Piloto &j = jugarCon(p, 50, false);
        clic(j.flechaDerecha());
        QVERIFY(!j.cargando()->visible());
        tics(p);
        QVERIFY(j.cargando()->visible());
        tics(p, 107);
        QVERIFY(j.cargando()->visible());
        QCOMPARE(pantalla(j), 1);
        tics(p);
        QCOMPARE(pantalla(j), 4);
        QVERIFY(!j.cargando()->visible());
        QVERIFY(!j.detective()->visible());
    }

    // The panel goes whenever the walk that showed it stops, whatever stops it.
    void cargandoSeVaConElViaje_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("a mouse-down in the scene") << 0;
        QTest::newRow("the left arrow") << 1;
        QTest::newRow("detective shown mid-walk, then arrival") << 2;
    }
    void cargandoSeVaConElViaje() {
        QFETCH(int, como);
        Programa p;
        Piloto &j = jugarCon(p, 50, false);
        clic(j.flechaDerecha());
        tics(p, 3);
        QVERIFY(j.cargando()->visible());
        switch (como) {
        case 0:
            clicEnEscena(j, 1500, 300);
            QVERIFY(!j.cargando()->visible());
            QVERIFY(!j.reloj(nucleo::Reloj::FlechaDerecha).enabled());
            tics(p, 10);
            QVERIFY(!j.cargando()->visible());
            // Where the panel stood, the scene takes the clicks again.
            clicEnEscena(j, 4395, 2145);
            QCOMPARE(j.partida().paseo().destino(), 4395);
            break;
        case 1:
            clic(j.flechaIzquierda());
            QVERIFY(!j.cargando()->visible());
            tics(p);  // the new walk has an exit: the panel is back
            QVERIFY(j.cargando()->visible());
            QCOMPARE(float(j.detective()->leftTwips()), 3180.f);
            break;
        case 2: {
            dentroDelModal([&] {
                CierraCajas cajas;
                clic(p.menu().botonMostrar);
                clic(p.menu().botonJugar);
            });
            clic(j.botonMenu());
            QVERIFY(j.detective()->visible());
            QVERIFY(j.cargando()->visible());
            tics(p, 200);
            QCOMPARE(pantalla(j), 4);
            QVERIFY(!j.cargando()->visible());
            break;
        }
        }
    }
};

TELMURCIO_TEST_MAIN(Viajes)
#include "tst_viajes.moc"
