// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop for people making content: its command line, the game window
// opened on a chosen screen with chosen items and flags, and the outlines of
// the boxes and walking bounds, which F2 shows and hides.
#include "analisis/alcance.h"
#include "analisis/grafico.h"
#include "analisis/solucion.h"
#include "apoyo/apoyo.h"
#include "content/contenido.h"
#include "taller/contornos.h"
#include "taller/preparar.h"

using namespace taller;

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// The program's own name first, as a command line has it.
std::variant<Preparativos, QString> leer(const QStringList &args) {
    return leerOpciones(QStringList{QStringLiteral("telmurcio_taller")} + args, mundo());
}

// A pixel of that colour within one pixel of the point.
bool colorCerca(const QImage &im, QPoint p, QColor color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (im.rect().contains(p + QPoint(dx, dy)) && im.pixelColor(p + QPoint(dx, dy)) == color)
                return true;
    return false;
}

}  // namespace

class Taller : public QObject {
    Q_OBJECT

private slots:
    void opciones() {
        const auto leido = leer({"--pantalla", "9", "--objeto", "Papel y sangre", "--objeto", "Pistola", "--marca",
                                 "habladoJefe", "--cajas"});
        QVERIFY(std::holds_alternative<Preparativos>(leido));
        const Preparativos &p = std::get<Preparativos>(leido);
        QCOMPARE(p.pantalla, 9);
        QCOMPARE(p.objetos, (QStringList{"Papel y sangre", "Pistola"}));
        QCOMPARE(p.marcas, QStringList{"habladoJefe"});
        QVERIFY(p.cajas && !p.muerto && !p.grafico && !p.plan && !p.revisar);
        QCOMPARE(std::get<Preparativos>(leer({})).pantalla, 0);
        QVERIFY(std::get<Preparativos>(leer({"--grafico"})).grafico);
        QVERIFY(std::get<Preparativos>(leer({"--plan"})).plan);
        QVERIFY(std::get<Preparativos>(leer({"--revisar"})).revisar);
    }

    // The chart of a set-up is drawn from where it stands: from the boss's
    // office with the sample and his word given, the conversation and what
    // leads to it are behind, so only the rest of the plot shows.
    void graficoPreparado() {
        const analisis::Solucion desdeElInicio(mundo());
        const Preparativos prep =
            std::get<Preparativos>(leer({"--pantalla", "9", "--objeto", "Papel y sangre", "--marca", "habladoJefe"}));
        const nucleo::Situacion aqui = situacionPreparada(mundo(), desdeElInicio.situacion(0), prep);
        QCOMPARE(aqui.pantalla, 9);
        QVERIFY(aqui.objetos.contains("Papel y sangre") && aqui.marcas.contains("habladoJefe"));
        const QString entero = analisis::graficoDelCaso(mundo(), desdeElInicio);
        const QString preparado = analisis::graficoDelCaso(mundo(), analisis::Solucion(mundo(), aqui));
        QVERIFY(entero.contains("conversation \\\"jefe\\\"") && entero.contains("WINS"));
        QVERIFY(!preparado.contains("conversation \\\"jefe\\\"") && preparado.contains("WINS"));
        QVERIFY(preparado.contains("flag habladoJefe"));  // the start holds it
    }

    void opcionesMalas_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("aviso");
        const QString ultima = QString::number(mundo().pantallas.size());
        QTest::newRow("screen 0") << QStringList{"--pantalla", "0"} << "No screen 0";
        QTest::newRow("past the last") << QStringList{"--pantalla", QString::number(mundo().pantallas.size() + 1)}
                                       << "the screens are 1 to " + ultima;
        QTest::newRow("not a number") << QStringList{"--pantalla", "tres"} << "No screen tres";
        QTest::newRow("unknown option") << QStringList{"--pantala", "3"} << "pantala";
        QTest::newRow("stray word") << QStringList{"tres"} << "Unknown argument: tres";
    }
    void opcionesMalas() {
        QFETCH(QStringList, args);
        QFETCH(QString, aviso);
        const auto leido = leer(args);
        QVERIFY(std::holds_alternative<QString>(leido));
        QVERIFY2(std::get<QString>(leido).contains(aviso), qPrintable(std::get<QString>(leido)));
    }

    // Every screen opens as a player finds it there: its background and
    // arrows, the corpse where a door brings it, the detective within bounds;
    // items held and flags set as asked.
    void abrirEn_data() {
        QTest::addColumn<int>("pantalla");
        for (int n = 1; n <= int(mundo().pantallas.size()); ++n)
            QTest::addRow("screen %d", n) << n;
    }
    void abrirEn() {
        QFETCH(int, pantalla);
        Programa p;
        Piloto &j = p.jugar();
        Preparativos prep;
        prep.pantalla = pantalla;
        prep.objetos = QStringList{"Papel y sangre"};
        prep.marcas = QStringList{"habladoJefe"};
        preparar(j.partida(), prep);
        procesar();
        QCOMPARE(prueba::pantalla(j), pantalla);
        QCOMPARE(j.escena()->picture().cacheKey(), j.fondo(pantalla).cacheKey());
        QCOMPARE(flechasFueraDeSitio(j), QString());
        const nucleo::Limites &lim = mundo().pantalla(pantalla)->limites;
        QVERIFY(float(j.detective()->leftTwips()) >= lim.izquierda && float(j.detective()->leftTwips()) <= lim.derecha);
        QCOMPARE(j.inventario()->items(), (QStringList{"Placa", "Papel y sangre"}));
        QVERIFY(marcado(j, "habladoJefe"));
        QCOMPARE(j.muerto()->visible(), analisis::Alcance(mundo()).muertoEn(pantalla));  // where play brings it
    }

    // The outlines lie over the scene, follow the screen on show, let the
    // pointer through, and come and go with F2.
    void contornos() {
        Programa p;
        Piloto &j = p.jugar();
        Preparativos prep;
        prep.pantalla = 7;
        preparar(j.partida(), prep);
        auto *c = new Contornos(dynamic_cast<tk::Ventana &>(*j.ventana()), j.partida());
        QCOMPARE(c->geometry(), j.escena()->geometry());
        for (int n : {7, 1}) {
            j.partida().situar(j.partida().situacion().en(n));
            procesar();
            const QImage im = j.ventana()->grab(c->geometry()).toImage();
            for (const nucleo::Cosa &cosa : mundo().pantalla(n)->cosas) {
                const QPoint esquina(tk::aPixeles(cosa.caja.izquierda).valor, tk::aPixeles(cosa.caja.arriba).valor);
                QVERIFY2(colorCerca(im, esquina, cosa.cierra ? QColor(255, 160, 0) : QColor(0, 255, 0)), cosa.nombre);
            }
        }
        // Through the layer, a click still names the thing beneath.
        const nucleo::Cosa &arbol = mundo().pantalla(1)->cosas.front();
        clic(verbo(j, "Mirar"));
        clicEnEscena(j, (arbol.caja.izquierda + arbol.caja.derecha) / 2, (arbol.caja.arriba + arbol.caja.abajo) / 2);
        QCOMPARE(j.frase()->caption(), QStringLiteral("Mirar ") + QString::fromUtf8(arbol.nombre));

        QVERIFY(c->isVisible());
        QTest::keyClick(j.ventana()->windowHandle(), Qt::Key_F2);
        QVERIFY(c->isHidden());
        QTest::keyClick(j.ventana()->windowHandle(), Qt::Key_F2);
        QVERIFY(c->isVisible());
    }
};

TELMURCIO_TEST_MAIN(Taller)
#include "tst_taller.moc"
