// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the catalogue is embedded, at its size, opaque or transparent
// as it should be, with its twin at twice the size; at scale 1 the GIF is shown.
#include "apoyo/apoyo.h"
#include "assets/dibujos.h"
#include "content/contenido.h"

#include <QDir>

// The picture catalogue against the embedded pictures.
class Dibujos : public QObject {
    Q_OBJECT

    // The picture of that embedded file at that scale: of the catalogue's size
    // times the scale; transparent round the figure, not everywhere, or opaque.
    static void comprobar(const QString &archivo, const QImage &im, const dibujos::Dibujo &d, int escala) {
        const QSize tamano = QSize(d.ancho, d.alto) * escala;
        QVERIFY2(!im.isNull(), qPrintable(archivo + QStringLiteral(" is missing or unreadable")));
        QVERIFY2(im.size() == tamano,
                 qPrintable(QStringLiteral("%1 is %2 x %3, the catalogue gives %4 x %5%6")
                                .arg(archivo)
                                .arg(im.width())
                                .arg(im.height())
                                .arg(d.ancho)
                                .arg(d.alto)
                                .arg(escala > 1
                                         ? QStringLiteral(" (twice: %1 x %2)").arg(tamano.width()).arg(tamano.height())
                                         : QString())));
        QCOMPARE(im.hasAlphaChannel(), d.transparente);
        if (d.transparente) {
            QCOMPARE(qAlpha(im.pixel(0, 0)), 0);
            bool algoOpaco = false;
            for (int y = 0; y < im.height() && !algoOpaco; ++y)
                for (int x = 0; x < im.width() && !algoOpaco; ++x)
                    algoOpaco = qAlpha(im.pixel(x, y)) == 255;
            QVERIFY(algoOpaco);
        }
    }

private slots:
    void catalogo_data() {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(dibujos::catalogo().size()); ++i)
            QTest::newRow(dibujos::catalogo()[i].archivo) << i;
    }
    void catalogo() {
        QFETCH(int, indice);
        const dibujos::Dibujo &d = dibujos::catalogo()[indice];
        const QPixmap dibujo = dibujos::cargar(d.archivo);
        QCOMPARE(dibujos::escala(), 1);
        QCOMPARE(dibujo.devicePixelRatio(), 1.0);
        const QImage im = dibujo.toImage();
        const QString gif = dibujos::ruta(QString::fromLatin1(d.archivo), 1);
        QCOMPARE(im, QImage(gif).convertToFormat(im.format()));
        comprobar(gif, im, d, 1);
        if (QTest::currentTestFailed())
            return;
        // The 2x twin: twice the size, see-through wherever the GIF is.
        const QString png = dibujos::ruta(QString::fromLatin1(d.archivo), 2);
        const QImage doble(png);
        comprobar(png, doble, d, 2);
        if (QTest::currentTestFailed() || !d.transparente)
            return;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                if (qAlpha(im.pixel(x, y)) != 0)
                    continue;
                int cubre = 0;
                for (QPoint q : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    cubre += qAlpha(doble.pixel(2 * x + q.x(), 2 * y + q.y()));
                QVERIFY2(cubre < 4 * 255, qPrintable(QStringLiteral("opaque at 2x over (%1, %2)").arg(x).arg(y)));
            }
    }

    // Pictures decoded ahead are the very pictures, each handed out once, and
    // the workers may be stopped at any moment.
    void precarga() {
        QImage adelantada;
        {
            const dibujos::Precarga p(contenido::mundo());
            adelantada = dibujos::cargar("uno").toImage();
            for (const dibujos::Dibujo &d : dibujos::catalogo())
                QCOMPARE(dibujos::cargar(d.archivo).size(), QSize(d.ancho, d.alto));
        }
        QCOMPARE(adelantada, dibujos::cargar("uno").toImage());
        for (int i = 0; i < 5; ++i)
            const dibujos::Precarga cortada(contenido::mundo(), 2);
        QCOMPARE(dibujos::cargar("once").size(), QSize(667, 278));
    }

    // A mirrored picture is its source mirrored (the left-facing frames).
    void espejos() {
        int espejos = 0;
        for (const dibujos::Dibujo &d : dibujos::catalogo())
            if (d.espejoDe) {
                QCOMPARE(dibujos::cargar(d.archivo).toImage(),
                         dibujos::cargar(d.espejoDe).toImage().mirrored(true, false));
                ++espejos;
            }
        QVERIFY(espejos > 0);
    }

    // Nothing embedded is left out of the catalogue, and nothing is listed twice.
    void completo() {
        QStringList listados;
        for (const dibujos::Dibujo &d : dibujos::catalogo())
            listados << QString::fromLatin1(d.archivo);
        QStringList embebidos;
        for (const QString &f : QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.gif")}))
            embebidos << f.chopped(4);
        listados.sort();
        embebidos.sort();
        QCOMPARE(listados, embebidos);
    }
};

TELMURCIO_TEST_MAIN(Dibujos)
#include "tst_dibujos.moc"
