// SPDX-License-Identifier: GPL-3.0-or-later
// The verb bar holds any number of verbs: each in its own place inside the
// bar, row by row, at the buttons' own width while they fit.
#include "assets/disenos.h"

#include <QTest>

// The bar's places for a growing number of buttons.
class Disenos : public QObject {
    Q_OBJECT

private slots:
    void barra_data() {
        QTest::addColumn<int>("botones");
        for (int n : {1, 7, 8, 9, 10, 13})
            QTest::addRow("%d verbs", n) << n;
    }
    void barra() {
        QFETCH(int, botones);
        const dibujos::Barra &b = dibujos::barraVerbos;
        const std::vector<nucleo::CajaVentana> sitios = dibujos::repartir(b, botones);
        QCOMPARE(int(sitios.size()), botones);
        const nucleo::CajaVentana zona{b.left, b.left + b.ancho, b.top,
                                       b.top + float(b.filas) * b.boton.alto + float(b.filas - 1) * b.hueco.alto};
        const bool caben = botones <= b.filas * b.columnas;
        for (int i = 0; i < botones; ++i) {
            const nucleo::CajaVentana &r = sitios[size_t(i)];
            QVERIFY2(zona.contiene(r.izquierda, r.arriba) && zona.contiene(r.derecha, r.abajo),
                     qPrintable(QStringLiteral("place %1 outside the bar").arg(i)));
            QCOMPARE(r.alto(), b.boton.alto);
            if (caben)
                QCOMPARE(r.ancho(), b.boton.ancho);
            else
                QVERIFY(r.ancho() < b.boton.ancho && r.ancho() > b.boton.ancho / 2);
            for (int k = 0; k < i; ++k) {
                const nucleo::CajaVentana &otro = sitios[size_t(k)];
                QVERIFY(otro.derecha <= r.izquierda || r.derecha <= otro.izquierda || otro.abajo <= r.arriba ||
                        r.abajo <= otro.arriba);
            }
            if (i > 0) {  // row by row
                const nucleo::CajaVentana &antes = sitios[size_t(i - 1)];
                QVERIFY(r.arriba > antes.arriba || (r.arriba == antes.arriba && r.izquierda > antes.derecha));
            }
        }
        QCOMPARE(sitios.front().izquierda, b.left);
        QCOMPARE(sitios.front().arriba, b.top);
    }
};

QTEST_APPLESS_MAIN(Disenos)
#include "tst_disenos.moc"
