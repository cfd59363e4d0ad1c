// SPDX-License-Identifier: GPL-3.0-or-later
// The names Space shows as a control of their own, over a bare window: one
// label each in the tag's look, made as needed and kept, inside the scene and
// apart; the tag waits hidden while they show and comes back as last placed.
#include "apoyo/apoyo.h"
#include "windows/rotulos.h"

using namespace prueba;

namespace {

// A window with a name tag in the look the layout gives it.
struct Ventana {
    QWidget ventana;
    tk::Etiqueta *etiqueta = new tk::Etiqueta(&ventana);
    Ventana() {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(13);
        etiqueta->setFont(f);
        QPalette p;
        p.setColor(QPalette::Window, QColor(212, 208, 200));
        p.setColor(QPalette::WindowText, Qt::black);
        etiqueta->setPalette(p);
        etiqueta->colocar(120, 5880, 1455, 375);
        ventana.resize(697, 500);
    }
};

QStringList visibles(const Rotulos &r) {
    QStringList textos;
    for (const tk::Etiqueta *e : r.etiquetas())
        if (e->visible())
            textos << e->caption();
    return textos;
}

}  // namespace

class Rotulo : public QObject {
    Q_OBJECT

private slots:
    void unaEtiquetaPorNombre() {
        Ventana v;
        Rotulos r(v.etiqueta);
        r.poner({{"Arbol", 2000, 1500}, {"Puerta", 6000, 1500}, {"Letras", 6000, 1530}});
        QCOMPARE(visibles(r), QStringList({"Arbol", "Puerta", "Letras"}));
        const QRect escena(8, 8, 605, 277);  // the scene's pixels in the window
        for (const tk::Etiqueta *e : r.etiquetas()) {
            QCOMPARE(e->parentWidget(), &v.ventana);
            QCOMPARE(e->objectName(), QString("rotulo"));
            QCOMPARE(e->font(), v.etiqueta->font());
            QCOMPARE(e->palette().color(QPalette::Window), v.etiqueta->palette().color(QPalette::Window));
            QVERIFY(e->autoFillBackground());
            QVERIFY(e->testAttribute(Qt::WA_TransparentForMouseEvents));
            QVERIFY2(escena.contains(e->geometry()), qPrintable(e->caption()));
        }
        QVERIFY(qAbs(QRectF(r.etiquetas()[0]->geometry()).center().x() - 2000 / tk::kTwipsPorPixel) <= 1);
        QVERIFY(!r.etiquetas()[1]->geometry().intersects(r.etiquetas()[2]->geometry()));

        // Fewer names later: the labels made stay, the rest hidden.
        r.poner({{"Vater", 4000, 2000}});
        QCOMPARE(visibles(r), QStringList{"Vater"});
        QCOMPARE(r.etiquetas().size(), size_t(3));
        r.poner({});
        QCOMPARE(visibles(r), QStringList{});
    }

    // The tag waits hidden while names show, and comes back as the rules
    // last placed it, also when they placed it meanwhile.
    void laEtiquetaEspera() {
        Ventana v;
        Rotulos r(v.etiqueta);
        r.muestra({"Arbol", 1905, 1200, true});
        QVERIFY(v.etiqueta->visible());
        r.poner({{"Arbol", 2000, 1500}});
        QVERIFY(!v.etiqueta->visible());
        r.muestra({"Puerta", 6270, 1405, true});
        QVERIFY(!v.etiqueta->visible());
        r.poner({});
        QVERIFY(v.etiqueta->visible());
        QCOMPARE(v.etiqueta->caption(), QString("Puerta"));
        QCOMPARE(v.etiqueta->left(), 6270.f);
        QCOMPARE(v.etiqueta->top(), 1405.f);
        // Hidden before the names, hidden after.
        r.muestra({"Puerta", 6270, 1405, false});
        r.poner({{"Arbol", 2000, 1500}});
        r.poner({});
        QVERIFY(!v.etiqueta->visible());
    }
};

TELMURCIO_TEST_MAIN(Rotulo)
#include "tst_rotulos.moc"
