// SPDX-License-Identifier: GPL-3.0-or-later
// The items held: order gained, no name twice whatever its case, rows.
#include "core/estado.h"

#include <QTest>

using nucleo::Inventario;

namespace {

// Gives each name in order; one that repeats an earlier name in any case is refused by dar.
Inventario con(const QStringList &nombres) {
    Inventario inv;
    for (const QString &n : nombres)
        inv.dar(n);
    return inv;
}

}  // namespace

// Giving, finding and taking items by name.
class PruebaInventario : public QObject {
    Q_OBJECT

private slots:
    void dar() {
        Inventario inv;
        // dar reports true only for a name not already held.
        QVERIFY(inv.dar("Placa"));
        QVERIFY(inv.dar("Papel"));
        QVERIFY(!inv.dar("PAPEL"));
        QVERIFY(!inv.dar("placa"));
        QCOMPARE(inv.nombres(), (QStringList{"Placa", "Papel"}));  // the first spelling stays
        QCOMPARE(inv.cuantos(), 2);
    }

    void buscar_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("fila");
        QTest::newRow("first") << "Placa" << 0;
        QTest::newRow("last, other case") << "sangre de JIM" << 2;
        QTest::newRow("not held") << "Pistola" << -1;
        // Case is ignored, but the whole name must match: "Sangre" alone does not find "Sangre de
        // Jim".
        QTest::newRow("a part of a name") << "Sangre" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void buscar() {
        QFETCH(QString, nombre);
        QFETCH(int, fila);
        const Inventario inv = con({"Placa", "Papel", "Sangre de Jim"});
        QCOMPARE(inv.buscar(nombre), fila);
        // tiene agrees with buscar: a name is held exactly when its row is 0 or more.
        QCOMPARE(inv.tiene(nombre), fila >= 0);
    }

    // Taking gives the row it was in; the rows below move up.
    void quitar_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("middle") << "papel" << 1 << QStringList{"Placa", "Pistola"};
        QTest::newRow("first") << "PLACA" << 0 << QStringList{"Papel", "Pistola"};
        QTest::newRow("last") << "Pistola" << 2 << QStringList{"Placa", "Papel"};
        QTest::newRow("not held") << "Llave" << -1 << QStringList{"Placa", "Papel", "Pistola"};
    }
    void quitar() {
        QFETCH(QString, nombre);
        Inventario inv = con({"Placa", "Papel", "Pistola"});
        QTEST(inv.quitar(nombre), "fila");
        QTEST(inv.nombres(), "quedan");
        // After one take, the same name is gone: -1.
        QCOMPARE(inv.quitar(nombre), -1);  // held once, taken once
    }

    // Given back after it was taken, it goes last.
    void devuelto() {
        Inventario inv = con({"Placa", "Papel"});
        inv.quitar("Placa");
        // Once taken, the name can be given again in another spelling, and it goes to the end.
        QVERIFY(inv.dar("placa"));
        QCOMPARE(inv.nombres(), (QStringList{"Papel", "placa"}));
    }

    void en() {
        const Inventario inv = con({"Placa", "Papel"});
        // Any row out of range, including a negative one or any row of an empty inventory, gives a
        // null QString.
        QCOMPARE(inv.en(0), QString("Placa"));
        QCOMPARE(inv.en(1), QString("Papel"));
        QCOMPARE(inv.en(2), QString());
        QCOMPARE(inv.en(-1), QString());
        QCOMPARE(Inventario().en(0), QString());
    }
};

QTEST_APPLESS_MAIN(PruebaInventario)
#include "tst_nucleo_inventario.moc"
