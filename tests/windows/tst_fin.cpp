// SPDX-License-Identifier: GPL-3.0-or-later
// The end window: its texts and picture, and both ways out.
#include "apoyo/apoyo.h"

using namespace prueba;

// The end-of-game window.
class VentanaFinal : public QObject {
    Q_OBJECT

private slots:
    // Checks the end window's fixed title, caption and button text, and that its portrait equals
    // the game's standing-right frame.
    void contenido() {
        Programa p;
        const FinDelJuego f = p.finDelJuego();
        QCOMPARE(f.ventana()->windowTitle(), QString("Fin del Juego"));
        QCOMPARE(f.enhorabuena->caption(), QString("¡Enhorabuena!. Te has pasado el juego"));
        QCOMPARE(f.botonFin->text(), QString("Fin"));
        QCOMPARE(f.retrato->picture().toImage(), p.juego().fotograma(nucleo::Fotograma::ParadoDerecha).toImage());
        const QString epilogo = f.epilogo->caption();
        // The epilogue must be more than 400 and fewer than 560 characters long, and must wrap.
        QVERIFY(epilogo.size() > 400 && epilogo.size() < 560);
        QVERIFY(f.epilogo->wordWrap());
        // The whole paragraph fits its label.
        const QRect caja =
            QFontMetrics(f.epilogo->font())
                .boundingRect(QRect(0, 0, f.epilogo->QWidget::width(), 10000), Qt::TextWordWrap, epilogo);
        // The text is measured at the label's own width in a 10000-pixel-high rectangle, so its
        // height is not clipped; on failure the measured height is printed.
        QVERIFY2(caja.height() <= f.epilogo->QWidget::height(), qPrintable(QString::number(caja.height())));
    }

    // It opens over the game without a black flash: nothing of it shows until
    // it has been painted, and then all of it.
    void seAbrePintada() {
        Programa p;
        TapadasHastaPintar tapadas(p.entorno);
        p.jugar();
        const FinDelJuego f = p.finDelJuego();
        qreal alPintar = -1, despues = -1;
        // Records the window's opacity at its first paint only, with -1 meaning no paint seen yet.
        struct OpacidadDelFin : QObject {
            qreal *vista;
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::Paint && *vista < 0)
                    *vista = static_cast<QWidget *>(o)->windowOpacity();
                return false;
            }
        } primera;
        primera.vista = &alPintar;
        // Installed before the window is shown, so that its very first paint is caught.
        f.ventana()->installEventFilter(&primera);
        dentroDelModal([&] {
            // Up to 20 rounds wait for the first paint, then one more before the opacity is read
            // again.
            for (int i = 0; i < 20 && alPintar < 0; ++i)
                procesar();
            procesar();
            despues = f.ventana()->windowOpacity();
            // Fin is clicked from inside the window's own loop, so the modal run ends.
            clic(f.botonFin);
        });
        p.entorno.mostrarModal(f.ventana());
        QCOMPARE(alPintar, 0.0);
        QCOMPARE(despues, 1.0);
    }

    // The three exits: 0 clicks Fin, 1 calls close(), 2 destroys the window from outside.
    void salidas_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("Fin") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("destroyed from outside") << 2;
    }
    void salidas() {
        QFETCH(int, como);
        Programa p;
        Piloto &j = p.jugar();
        bool modal = false;
        dentroDelModal([&] {
            const FinDelJuego f = p.finDelJuego();
            // QVERIFY inside the lambda would only return from the lambda, so the result is kept
            // and checked after the loop.
            modal = QApplication::activeModalWidget() == f.ventana();
            if (como == 0)
                clic(f.botonFin);
            else if (como == 1)
                f.ventana()->close();
            else if (!destruirDesdeFuera(f.ventana()))
                f.hide();  // never left waiting
        });
        p.entorno.mostrarModal(p.finDelJuego().ventana());
        QVERIFY(modal);
        // Every way out ends the program, with the game window, the end window and the menu all
        // hidden.
        QVERIFY(p.terminada);
        QVERIFY(!j.ventana()->isVisible());
        QVERIFY(!p.finDelJuego().isVisible());
        QVERIFY(!p.menu().isVisible());
    }
};

TELMURCIO_TEST_MAIN(VentanaFinal)
#include "tst_fin.moc"
