// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the catalogue is embedded, at its size, opaque or transparent as it should be.
#include "apoyo/apoyo.h"
#include "assets/dibujos.h"

// The picture catalogue against the embedded pictures.
class Dibujos : public QObject {
    Q_OBJECT

private slots:
    void catalogo_data() {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(dibujos::catalogo.size()); ++i)
            QTest::newRow(dibujos::catalogo[i].archivo) << i;
    }
    void catalogo() {
        QFETCH(int, indice);
        const dibujos::Dibujo &d = dibujos::catalogo[indice];
        const QImage im = dibujos::cargar(d.archivo).toImage();
        QVERIFY(!im.isNull());
        QCOMPARE(im.size(), QSize(d.ancho, d.alto));
        QCOMPARE(im.hasAlphaChannel(), d.transparente);
        if (d.transparente) {
            // Transparent round the figure, not everywhere.
            QCOMPARE(qAlpha(im.pixel(0, 0)), 0);
            bool algoOpaco = false;
            for (int y = 0; y < im.height() && !algoOpaco; ++y)
                for (int x = 0; x < im.width() && !algoOpaco; ++x)
                    algoOpaco = qAlpha(im.pixel(x, y)) == 255;
            QVERIFY(algoOpaco);
        }
    }

    // Pictures decoded ahead are the very pictures, each handed out once, and
    // the workers may be stopped at any moment.
    void precarga() {
        QImage adelantada;
        {
            const dibujos::Precarga p;
            adelantada = dibujos::cargar("dos").toImage();
            for (const dibujos::Dibujo &d : dibujos::catalogo)
                QCOMPARE(dibujos::cargar(d.archivo).size(), QSize(d.ancho, d.alto));
        }
        QCOMPARE(adelantada, dibujos::cargar("dos").toImage());
        for (int i = 0; i < 5; ++i)
            const dibujos::Precarga cortada(2);
        QCOMPARE(dibujos::cargar("once").size(), QSize(667, 278));
    }

    // The left-facing frames are the right-facing ones mirrored.
    void espejos() {
        QCOMPARE(dibujos::cargar("prota3").toImage(), dibujos::cargar("prota1").toImage().mirrored(true, false));
        QCOMPARE(dibujos::cargar("prota4").toImage(), dibujos::cargar("prota2").toImage().mirrored(true, false));
    }
};

TELMURCIO_TEST_MAIN(Dibujos)
#include "tst_dibujos.moc"
