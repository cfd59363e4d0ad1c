// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing: boxes with their edges, one twip outside, and overlapping boxes.
#include "content/contenido.h"
#include "core/clave.h"
#include "core/senalar.h"

#include <QTest>

using nucleo::Pantalla;

namespace {

// Arbol closes and is overlapped, at 180..200 x 380..400, by the later Letras.
const Pantalla kPantalla{
    .fondo = "prueba",
    .limites = {600, 8500},
    .cosas = {{.nombre = "Arbol", .caja = {100, 200, 300, 400}, .cierra = true},
              {"Letras", {180, 300, 380, 500}},
              {"Coche", {1000, 1000.5f, 2000, 2000}}},
};

}  // namespace

// Which thing a point of the scene names.
class PruebaSenalar : public QObject {
    Q_OBJECT

private slots:
    void cosaEn_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("top-left corner") << 100.f << 300.f << "Arbol" << true;
        QTest::newRow("top-right corner") << 200.f << 300.f << "Arbol" << true;
        QTest::newRow("bottom-left corner") << 100.f << 400.f << "Arbol" << true;
        QTest::newRow("left edge") << 100.f << 350.f << "Arbol" << true;
        QTest::newRow("a twip left") << 99.f << 350.f << "" << false;
        QTest::newRow("a twip above") << 150.f << 299.f << "" << false;
        QTest::newRow("a twip right") << 201.f << 300.f << "" << false;
        QTest::newRow("a twip below") << 100.f << 401.f << "" << false;
        QTest::newRow("overlap: the later names, either closes") << 190.f << 390.f << "Letras" << true;
        QTest::newRow("overlap's corner") << 200.f << 400.f << "Letras" << true;
        QTest::newRow("later box alone") << 250.f << 450.f << "Letras" << false;
        QTest::newRow("bottom-right of the later box") << 300.f << 500.f << "Letras" << false;
        QTest::newRow("a box a line thin") << 1000.25f << 2000.f << "Coche" << false;
        QTest::newRow("bare ground") << 5000.f << 3000.f << "" << false;
    }
    void cosaEn() {
        QFETCH(float, x);
        QFETCH(float, y);
        const nucleo::Hallazgo h = nucleo::cosaEn(&kPantalla, x, y);
        QTEST(h.nombre, "nombre");
        QTEST(h.cierra, "cierra");
    }

    // Left to right, each with a point where a click names it: the middle of
    // its box inside the scene, or another point where the middle is covered.
    void cosasEnEscena() {
        const nucleo::Cuerpo muerto{
            .nombre = "Muerto", .parada = 0, .muestraX = 0, .muestraY = 0, .caja = {2000, 3000, 2000, 3000}};
        const Pantalla p{
            .fondo = "prueba",
            .limites = {600, 8500},
            .cosas = {{"Mesa", {1000, 4000, 1000, 4000}},
                      {"Vaso", {2400, 2600, 2400, 2600}},   // covers the table's middle, under the corpse
                      {"Cartel", {8000, 10000, 100, 500}},  // past the scene's right edge
                      {"Tapado", {5000, 5100, 100, 200}},
                      {"Tapa", {4900, 5200, 0, 300}},      // covers the last one whole
                      {"Fuera", {9500, 9800, 100, 200}}},  // past the edge whole
        };
        QStringList nombres;
        for (const nucleo::CosaEnEscena &c : nucleo::cosasEnEscena(&p, &muerto)) {
            nombres << c.nombre;
            QVERIFY2(
                c.caja.izquierda >= 0 && c.caja.derecha <= nucleo::kEscenaAncho && c.caja.abajo <= nucleo::kEscenaAlto,
                qPrintable(c.nombre));
            QVERIFY2(c.x >= c.caja.izquierda && c.x <= c.caja.derecha && c.y >= c.caja.arriba && c.y <= c.caja.abajo,
                     qPrintable(c.nombre));
            if (c.muerto)
                continue;
            QCOMPARE(nucleo::cosaEn(&p, c.x, c.y).nombre, c.nombre);
            QVERIFY2(c.x < 2000 || c.x > 3000 || c.y < 2000 || c.y > 3000, qPrintable(c.nombre));
        }
        QCOMPARE(nombres, (QStringList{"Mesa", "Muerto", "Tapa", "Cartel"}));
        const std::vector<nucleo::CosaEnEscena> sinMuerto = nucleo::cosasEnEscena(&p, nullptr);
        QCOMPARE(sinMuerto.size(), size_t(4));  // the glass is in reach without the corpse
        QCOMPARE(sinMuerto[1].nombre, QString("Vaso"));
        QCOMPARE(sinMuerto[3].caja, (nucleo::Caja{8000, nucleo::kEscenaAncho, 100, 500}));
        QCOMPARE(sinMuerto[3].x, (8000 + nucleo::kEscenaAncho) / 2);
        QVERIFY(nucleo::cosasEnEscena(nullptr, nullptr).empty());
    }

    // On every screen of the game, a thing is a way out exactly when a row of
    // that screen that enters another names it in its key: the path, the doors.
    void salidas() {
        const nucleo::Mundo &m = contenido::mundo();
        int salidas = 0;
        for (const Pantalla &p : m.pantallas)
            for (const nucleo::CosaEnEscena &c : nucleo::cosasEnEscena(&p, nullptr)) {
                bool entra = false;
                for (const nucleo::Orden &o : p.ordenes)
                    for (const char *clave : o.claves)
                        entra = entra || (o.pantalla && nucleo::partir(m.verbos, QString::fromUtf8(clave))
                                                            .nombres.contains(c.nombre, Qt::CaseInsensitive));
                QVERIFY2(c.salida == entra, qPrintable(QStringLiteral("%1, %2").arg(p.lugar, c.nombre)));
                salidas += c.salida;
            }
        QVERIFY(salidas >= 3);  // the path to the city and the doors at least
    }

    void sinPantallaNiCosas() {
        QVERIFY(nucleo::cosaEn(nullptr, 150, 350).nombre.isEmpty());
        const Pantalla vacia{.fondo = "vacia", .limites = {600, 8500}};
        const nucleo::Hallazgo h = nucleo::cosaEn(&vacia, 150, 350);
        QVERIFY(h.nombre.isEmpty());
        QVERIFY(!h.cierra);
    }
};

QTEST_APPLESS_MAIN(PruebaSenalar)
#include "tst_nucleo_senalar.moc"
