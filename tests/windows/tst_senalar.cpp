// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the scene: the name beside the pointer, every thing of every
// screen within reach, the boxes' edges, and clicks that name things or only walk.
#include "apoyo/andar.h"
#include "apoyo/escenas.h"

#include "content/contenido.h"

#include <QSet>
#include <algorithm>

using namespace prueba;

namespace {

int faltan(const Piloto &j) { return j.partida().frase().faltan(); }

// The corpse as a thing of the scene: its control's place less the scene's.
// It never closes a sentence.
nucleo::Cosa cuerpo(const Piloto &j) {
    const tk::Imagen &m = *j.muerto();
    const float x = float(m.leftTwips()) - float(j.escena()->leftTwips()),
                y = float(m.topTwips()) - float(j.escena()->topTwips());
    return {j.partida().mundo().muerto.nombre, {x, x + float(m.anchoTwips()), y, y + float(m.altoTwips())}, false};
}

}  // namespace

// Pointing at things in the scene.
class Senalar : public QObject {
    Q_OBJECT

private slots:
    // Each thing of each screen, and the corpse, with the detective standing
    // in front of it: its name beside the pointer at its centre, and with
    // "Usar " chosen a click there either waits for " con " a second thing or
    // runs at once; the name stays up unless the command went through a door.
    void cosas_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<int>("cosa");  // row of the screen's things; -1 the corpse
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n) {
            const std::vector<nucleo::Cosa> &cosas = m.pantallas[size_t(n - 1)].cosas;
            for (int i = 0; i < int(cosas.size()); ++i)
                QTest::addRow("%d %s", n, cosas[size_t(i)].nombre) << n << i;
        }
        const int bar = pantallaDelMuerto(m);
        QVERIFY(bar > 0);
        QTest::addRow("%d %s", bar, m.muerto.nombre) << bar << -1;
    }
    void cosas() {
        QFETCH(int, pantalla);
        QFETCH(int, cosa);
        const bool muerto = cosa < 0;

        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Cosa c = muerto ? cuerpo(j) : j.partida().mundo().pantalla(pantalla)->cosas[size_t(cosa)];
        const QString nombre = QString::fromUtf8(c.nombre);
        const float x = float((c.caja.izquierda + c.caja.derecha) / 2), y = float((c.caja.arriba + c.caja.abajo) / 2);
        aLaPantalla(j, pantalla, muerto);
        // The detective stands in front of it: the pointer goes through him.
        j.partida().verDetective(true);
        const tk::Imagen &d = *j.detective();
        j.partida().colocarDetective(float(j.escena()->leftTwips()) + x - float(d.anchoTwips()) / 2,
                                     float(j.escena()->topTwips()) + y - float(d.altoTwips()) / 2);
        QVERIFY(d.geometry().contains(
            j.escena()->mapTo(j.ventana(), pixeles(nucleo::TwipsEscena(x), nucleo::TwipsEscena(y)))));
        clic(verbo(j, "Usar"));
        apuntar(j, x, y);
        QCOMPARE(j.nombreCosa()->caption(), nombre);
        QVERIFY(j.nombreCosa()->visible());

        clicEnEscena(j, x, y);
        QCOMPARE(j.frase()->caption(), "Usar " + nombre + (c.cierra ? "" : " con "));
        QCOMPARE(faltan(j), c.cierra ? 0 : 1);
        QCOMPARE(verbosEncendidos(j), muerto || c.cierra ? QStringList{} : QStringList{"Usar"});
        QCOMPARE(j.nombreCosa()->caption(), nombre);
        QCOMPARE(j.nombreCosa()->visible(), prueba::pantalla(j) == pantalla);  // a door hides it
    }

    // Every Usar command of a screen that starts with one of its things can be
    // said by clicks: for a one-thing command the thing closes the sentence,
    // for a two-thing one it waits for " con ".
    void usarConClics_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<int>("cosa");
        QTest::addColumn<bool>("sola");  // a one-thing command
        const nucleo::Mundo &m = contenido::mundo();
        QSet<QString> filas;
        for (int n = 1; n <= int(m.pantallas.size()); ++n) {
            const nucleo::Pantalla &p = m.pantallas[size_t(n - 1)];
            for (const nucleo::Orden &o : p.ordenes)
                for (const char *c : o.claves) {
                    const QString clave = QString::fromUtf8(c);
                    if (!clave.startsWith(QLatin1String("USAR ")))
                        continue;
                    const QString resto = clave.mid(5);
                    const QString primera = resto.section(QLatin1String(" CON "), 0, 0);
                    const QString fila = QStringLiteral("%1 %2").arg(n).arg(clave);
                    for (int i = 0; i < int(p.cosas.size()); ++i) {
                        if (QString::fromUtf8(p.cosas[size_t(i)].nombre).toUpper() != primera || filas.contains(fila))
                            continue;
                        filas.insert(fila);
                        QTest::newRow(qPrintable(fila)) << n << i << !resto.contains(QLatin1String(" CON "));
                    }
                }
        }
    }
    void usarConClics() {
        QFETCH(int, pantalla);
        QFETCH(int, cosa);
        QFETCH(bool, sola);
        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Cosa &c = j.partida().mundo().pantalla(pantalla)->cosas[size_t(cosa)];
        const float x = float((c.caja.izquierda + c.caja.derecha) / 2), y = float((c.caja.arriba + c.caja.abajo) / 2);
        aLaPantalla(j, pantalla);
        clic(verbo(j, "Usar"));
        clicEnEscena(j, x, y);
        QCOMPARE(j.frase()->caption(), "Usar " + QString::fromUtf8(c.nombre) + (sola ? "" : " con "));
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
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, pantalla);
        apuntar(j, x, y);
        QCOMPARE(j.nombreCosa()->caption(), nombre);
        QCOMPARE(j.nombreCosa()->visible(), !nombre.isEmpty());
        QCOMPARE(float(j.nombreCosa()->leftTwips()), x);
        QCOMPARE(float(j.nombreCosa()->topTwips()), y + 400);

        clic(verbo(j, "Mirar"));
        clicEnEscena(j, x, y);
        QCOMPARE(j.frase()->caption(), "Mirar " + nombre);
        QCOMPARE(faltan(j), nombre.isEmpty() ? 1 : 0);
    }

    // Over the corpse the label stands at one place wherever the pointer is;
    // bare ground hides it again.
    void etiquetaDelMuerto() {
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 3, true);
        for (QPointF punto : {QPointF(4400, 2450), QPointF(6000, 3500)}) {
            apuntar(j, float(punto.x()), float(punto.y()));
            QCOMPARE(j.nombreCosa()->caption(), QString("Muerto"));
            QVERIFY(j.nombreCosa()->visible());
            QCOMPARE(float(j.nombreCosa()->leftTwips()), 4980.f);
            QCOMPARE(float(j.nombreCosa()->topTwips()), 1860.f);
        }
        moverEnEscena(j, 4000, 3900);
        QVERIFY(!j.nombreCosa()->visible());
        QCOMPARE(j.nombreCosa()->caption(), QString());

        // A hidden corpse is bare floor.
        j.partida().mostrar(nucleo::Mando::Muerto, false);
        apuntar(j, 5205, 2992);
        QVERIFY(!j.nombreCosa()->visible());
    }

    // Another screen hides the last thing's name: through the door of screen
    // 6 into the corridor, or at the end of an arrow walk. The next move
    // names what lies there.
    void etiquetaTrasEntrar_data() {
        QTest::addColumn<bool>("puerta");  // else the right arrow from the first screen
        QTest::newRow("door") << true;
        QTest::newRow("arrow") << false;
    }
    void etiquetaTrasEntrar() {
        QFETCH(bool, puerta);
        Programa p;
        Piloto &j = p.jugar();
        const int desde = puerta ? 6 : pantalla(j);
        const nucleo::Cosa &c = j.partida().mundo().pantalla(desde)->cosas.front();
        const float x = puerta ? 8565.f : float((c.caja.izquierda + c.caja.derecha) / 2),
                    y = puerta ? 1755.f : float((c.caja.arriba + c.caja.abajo) / 2);
        aLaPantalla(j, desde);
        apuntar(j, x, y);
        QVERIFY(j.nombreCosa()->visible());
        if (puerta) {
            clic(verbo(j, "Usar"));
            clicEnEscena(j, x, y);
            QCOMPARE(j.frase()->caption(), QString("Usar Puerta"));
        } else {
            clic(j.flechaDerecha());
            for (int n = 0; n < 1000 && pantalla(j) == desde; ++n)
                tics(p);
        }
        QVERIFY(pantalla(j) != desde);
        QVERIFY(!j.nombreCosa()->visible());
        if (!puerta)
            return;
        // The same spot of the corridor is its washroom door.
        apuntar(j, x, y);
        QCOMPARE(j.nombreCosa()->caption(), QString("Oficina/Aseo"));
        QVERIFY(j.nombreCosa()->visible());
    }

    // No verb: a click on a thing only walks. A verb: bare ground keeps the
    // sentence waiting; once it has run, further things add nothing.
    void clicsQueSoloAndan() {
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 2);
        clicEnEscena(j, 2600, 2250);
        QCOMPARE(j.frase()->caption(), QString());
        QCOMPARE(faltan(j), 0);
        QCOMPARE(j.mensajes()->items(), QStringList{"...¿Que hago ahora?."});
        QCOMPARE(j.nombreCosa()->caption(), QString("Coche"));

        aLaPantalla(j, 1);
        clic(verbo(j, "Mirar"));
        clicEnEscena(j, 4500, 3990);
        QCOMPARE(j.frase()->caption(), QString("Mirar "));
        QCOMPARE(faltan(j), 1);
        QCOMPARE(verbosEncendidos(j), QStringList{"Mirar"});
        clicEnEscena(j, 6270, 1005);
        QCOMPARE(j.frase()->caption(), QString("Mirar Letras"));
        QCOMPARE(faltan(j), 0);
        QCOMPARE(verbosEncendidos(j), QStringList{});
        const QStringList respuesta = j.mensajes()->items();
        clicEnEscena(j, 1905, 1200);
        clicEnEscena(j, 6360, 2685);
        QCOMPARE(j.frase()->caption(), QString("Mirar Letras"));
        QCOMPARE(faltan(j), 0);
        QCOMPARE(j.mensajes()->items(), respuesta);
    }

    // The walk's target is the pointer's X to the nearest twip, a half going
    // to the even neighbour. Only a scaled screen gives fractions, so the
    // rules are called directly.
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
        Programa p;
        Piloto &j = p.jugar();
        j.partida().pulsarEscena({x, 3990});
        QTEST(j.partida().paseo().destino(), "destino");
        QVERIFY(j.reloj(nucleo::Reloj::Paseo).enabled());
    }

    // A click on the corpse puts the verbs out even when the sentence still waits.
    void muertoApagaLosVerbos() {
        Programa p;
        Piloto &j = p.jugar();
        aLaPantalla(j, 3, true);
        clic(verbo(j, "Usar"));
        clic(j.muerto());
        QCOMPARE(j.frase()->caption(), QString("Usar Muerto con "));
        QCOMPARE(faltan(j), 1);
        QCOMPARE(verbosEncendidos(j), QStringList{});
        QVERIFY(j.nombreCosa()->visible());
        QCOMPARE(float(j.nombreCosa()->leftTwips()), 4980.f);
        QCOMPARE(float(j.nombreCosa()->topTwips()), 1860.f);
    }
};

TELMURCIO_TEST_MAIN(Senalar)
#include "tst_senalar.moc"
