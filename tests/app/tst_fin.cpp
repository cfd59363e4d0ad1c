// SPDX-License-Identifier: GPL-3.0-or-later
// The end window: its texts and picture, and both ways out.
#include "apoyo/apoyo.h"
#include "app/textos.h"

using namespace prueba;

class VentanaFinal : public QObject {
    Q_OBJECT

private slots:
    // The window is read straight from the application without being shown, so only its contents
    // are checked here, not how it opens.
    void contenido() {
        Partida p;
        YasTa &f = p.app->yasta();
        QCOMPARE(f.windowTitle(), QString("Fin del Juego"));
        QCOMPARE(f.Label1->caption(), QString("¡Enhorabuena!. Te has pasado el juego"));
        QCOMPARE(f.Command1->text(), QString("Fin"));
        // Both pictures go through toImage so that pixels are compared, not pixmap identity; the
        // end window's picture must be the same image as the game window's Prota1.
        QCOMPARE(f.Image1->picture().toImage(), p.juego().Prota1->picture().toImage());
        const QString epilogo = f.Label2->caption();
        // The epilogue is bounded by length, 401 to 559 characters, not held to an exact text.
        QVERIFY(epilogo.size() > 400 && epilogo.size() < 560);
        QVERIFY(f.Label2->wordWrap());
        // The whole paragraph fits its label.
        const QRect caja = QFontMetrics(f.Label2->font()).boundingRect(QRect(0, 0, f.Label2->QWidget::width(), 10000),
                                                                         Qt::TextWordWrap, epilogo);
        QVERIFY2(caja.height() <= f.Label2->QWidget::height(), qPrintable(QString::number(caja.height())));
    }

    void salidas_data() {
        QTest::addColumn<bool>("porBoton");
        QTest::newRow("Fin") << true;
        QTest::newRow("close box") << false;
    }
    void salidas() {
        QFETCH(bool, porBoton);
        Partida p;
        Juego &j = p.jugar();
        bool modal = false;
        // The lambda is handed over before mostrarModal at 557 opens the window and waits on it;
        // it then acts from inside that window's loop, and its findings are only checked after the
        // loop returns.
        dentroDelModal([&] {
            YasTa &f = p.app->yasta();
            modal = QApplication::activeModalWidget() == &f;
            if (porBoton)
                clic(f.Command1);
            else
                f.close();
        });
        tk::mostrarModal(&p.app->yasta());
        QVERIFY(modal);
        QVERIFY(p.terminada);
        QVERIFY(!j.isVisible());
        QVERIFY(!p.app->yasta().isVisible());
        QVERIFY(!p.menu().isVisible());
    }
};

TELMURCIO_TEST_MAIN(VentanaFinal)
#include "tst_fin.moc"
