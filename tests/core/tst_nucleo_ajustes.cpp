// SPDX-License-Identifier: GPL-3.0-or-later
// The walking step of the main menu: 5 to 150 twips in steps of 5.
#include "core/ajustes.h"

#include <QList>
#include <QTest>

using nucleo::Ajustes;

// The step's range and its buttons.
class PruebaAjustes : public QObject {
    Q_OBJECT

private slots:
    void inicial() {
        const Ajustes a;
        QCOMPARE(a.paso(), 50);
        QVERIFY(a.puedeSubir());
        QVERIFY(a.puedeBajar());
    }

    // Every value the buttons reach, from bottom to top, and no further.
    void recorrido() {
        Ajustes a;
        while (a.puedeBajar())
            a.bajar();
        QList<int> pasos{a.paso()};
        while (a.puedeSubir()) {
            a.subir();
            pasos << a.paso();
        }
        QList<int> esperados;
        for (int p = 5; p <= 150; p += 5)
            esperados << p;
        QCOMPARE(pasos, esperados);
        a.subir();
        QCOMPARE(a.paso(), 150);
        QVERIFY(!a.puedeSubir());
        QVERIFY(a.puedeBajar());
        for (int i = 0; i < 40; ++i)
            a.bajar();
        QCOMPARE(a.paso(), 5);
        QVERIFY(!a.puedeBajar());
        QVERIFY(a.puedeSubir());
    }
};

QTEST_APPLESS_MAIN(PruebaAjustes)
#include "tst_nucleo_ajustes.moc"
