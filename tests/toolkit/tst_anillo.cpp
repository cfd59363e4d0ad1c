// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring as a control of its own: it rings a box of another control,
// given in that control's twips, just outside it, and lets the pointer through.
#include "apoyo/apoyo.h"
#include "toolkit/anillo.h"
#include "toolkit/controles.h"

using namespace prueba;

Q_DECLARE_METATYPE(tk::CajaDelControl)

class PruebaAnillo : public QObject {
    Q_OBJECT

private slots:
    // Boxes in twips of a control that stands at (8, 6) pixels of the window.
    void rodearUnaCaja_data() {
        QTest::addColumn<tk::CajaDelControl>("twips");  // left, right, top, bottom
        QTest::addColumn<QRect>("rodeado");             // window pixels
        QTest::newRow("whole pixels") << tk::CajaDelControl{150, 450, 300, 750} << QRect(18, 26, 20, 30);
        QTest::newRow("corners the other way") << tk::CajaDelControl{450, 150, 750, 300} << QRect(18, 26, 20, 30);
        QTest::newRow("part pixels reach the pixel they touch")
            << tk::CajaDelControl{140, 160, 290, 310} << QRect(17, 25, 2, 2);
    }
    void rodearUnaCaja() {
        QFETCH(tk::CajaDelControl, twips);
        QFETCH(QRect, rodeado);
        QWidget ventana;
        ventana.resize(200, 200);
        tk::Imagen control(&ventana);
        control.colocar(120, 90, 1500, 1500);
        tk::Anillo anillo(&ventana);
        QVERIFY(anillo.isHidden());
        anillo.rodear(&control, twips);
        QVERIFY(!anillo.isHidden());
        QCOMPARE(anillo.rodeado(), rodeado);
        const int g = tk::Anillo::kGrosor;
        QCOMPARE(anillo.geometry(), rodeado.adjusted(-g, -g, g, g));
        QVERIFY(anillo.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(anillo.focusPolicy(), Qt::NoFocus);
    }

    // An empty box rings nothing.
    void cajaVacia() {
        QWidget ventana;
        tk::Imagen control(&ventana);
        tk::Anillo anillo(&ventana);
        anillo.rodear(&control, {150, 450, 300, 750});
        anillo.rodear(&control, {150, 150, 300, 750});
        QVERIFY(anillo.isHidden());
    }
};

TELMURCIO_TEST_MAIN(PruebaAnillo)
#include "tst_anillo.moc"
