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
        const std::vector<QRectF> sitios = dibujos::repartir(b, botones);
        QCOMPARE(int(sitios.size()), botones);
        const QRectF zona(float(b.left), float(b.top), float(b.ancho),
                          b.filas * b.boton.height() + (b.filas - 1) * b.hueco.height());
        const bool caben = botones <= b.filas * b.columnas;
        for (int i = 0; i < botones; ++i) {
            const QRectF &r = sitios[size_t(i)];
            QVERIFY2(zona.contains(r), qPrintable(QStringLiteral("place %1 outside the bar").arg(i)));
            QCOMPARE(r.height(), b.boton.height());
            if (caben)
                QCOMPARE(r.width(), b.boton.width());
            else
                QVERIFY(r.width() < b.boton.width() && r.width() > b.boton.width() / 2);
            for (int k = 0; k < i; ++k)
                QVERIFY(!sitios[size_t(k)].intersects(r));
            if (i > 0) {  // row by row
                const QRectF &antes = sitios[size_t(i - 1)];
                QVERIFY(r.top() > antes.top() || (r.top() == antes.top() && r.left() > antes.right()));
            }
        }
        QCOMPARE(sitios.front().topLeft(), QPointF(float(b.left), float(b.top)));
    }
};

QTEST_APPLESS_MAIN(Disenos)
#include "tst_disenos.moc"
