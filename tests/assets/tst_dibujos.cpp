// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the catalogue is embedded, at its size, opaque or transparent
// as it should be, with its twin at twice the size; at scale 1 the GIF is shown.
// The catalogue is the given world's, and the store's worker decodes ahead,
// by priority, the very pictures the window thread would decode itself.
#include "apoyo/apoyo.h"
#include "apoyo/fondos.h"
#include "assets/almacen.h"
#include "content/contenido.h"
#include "core/mundo_de_ensayo.h"

#include <QDir>

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

QString fondoDe(int n) { return QString::fromUtf8(mundo().pantalla(n)->fondo); }

// The scene of the game window at 100 %.
const dibujos::Medida kEscena{QSize(605, 277), 1};

bool esFondo(const dibujos::Dibujo &d) {
    for (const nucleo::Pantalla &p : mundo().pantallas)
        if (qstrcmp(p.fondo, d.archivo) == 0)
            return true;
    return false;
}

// Screen n's background and those of the screens it leads to, to the bound.
QStringList cerca(int n) {
    QStringList r{fondoDe(n)};
    for (int v : dibujos::vecinas(mundo(), n))
        if (r.size() < dibujos::Almacen::kLimite && !r.contains(fondoDe(v)))
            r << fondoDe(v);
    return r;
}

}  // namespace

// The picture catalogue against the embedded pictures, and the store.
class Dibujos : public QObject {
    Q_OBJECT

    // The store of a run of the game's own world.
    dibujos::Almacen almacen_{mundo(), dibujos::ruta};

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
        const QPixmap dibujo = almacen_.dibujo(d.archivo);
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

    // The catalogue of another world lists its backgrounds and its verbs'
    // looks, not the game's, beside the windows' own pictures.
    void catalogoDelMundo() {
        QSet<QString> deLasVentanas;
        for (const dibujos::Dibujo &d : dibujos::catalogo()) {
            bool deVerbo = false;
            for (const nucleo::Verbo &v : mundo().verbos)
                deVerbo = deVerbo || qstrcmp(v.encendido, d.archivo) == 0 || qstrcmp(v.apagado, d.archivo) == 0;
            if (!esFondo(d) && !deVerbo)
                deLasVentanas << QString::fromLatin1(d.archivo);
        }
        QVERIFY(deLasVentanas.contains("prota1"));
        QSet<QString> listados;
        for (const dibujos::Dibujo &d : dibujos::catalogo(prueba::mundoDeEnsayo()))
            listados << QString::fromLatin1(d.archivo);
        QCOMPARE(listados, prueba::dibujosDeEnsayo() + deLasVentanas);
    }

    // Once the menu has painted, the worker decodes the screen play starts on
    // as the scene shows it, then the screens it leads to, then every other
    // picture: each is then ready when asked for, with the very pixels decoded
    // on the spot, and no file is read at 2x.
    void adelanto() {
        QStringList leidos;  // as the store asks for them
        dibujos::Almacen a(mundo(), [&](const QString &archivo, int escala) {
            leidos << QStringLiteral("%1 %2").arg(archivo).arg(escala);
            return dibujos::ruta(archivo, escala);
        });
        const int inicio = mundo().inicio.pantalla;
        a.empezar(inicio, kEscena);
        QCOMPARE(a.guardados(), cerca(inicio));
        QStringList primeros;
        for (const QString &f : cerca(inicio))
            primeros << f + " 1";
        QCOMPARE(leidos.mid(0, primeros.size()), primeros);
        a.esperar();
        QVERIFY(a.pendientes().isEmpty());

        dibujos::Almacen enElSitio(mundo(), dibujos::ruta);  // no worker: all decoded when asked for
        QCOMPARE(prueba::comoImagen(a.mostrar(inicio, kEscena)), prueba::comoImagen(enElSitio.fondo(inicio, kEscena)));
        int otros = 0;
        for (const dibujos::Dibujo &d : dibujos::catalogo())
            if (!esFondo(d)) {
                QCOMPARE(a.dibujo(d.archivo).toImage(), enElSitio.dibujo(d.archivo).toImage());
                ++otros;
            }
        QCOMPARE(a.decodificadosAqui(), 0);
        QCOMPARE(enElSitio.decodificadosAqui(), 1 + otros);
        // Each is kept: the same pixmap again, decoded once.
        QCOMPARE(enElSitio.dibujo("prota1").cacheKey(), enElSitio.dibujo("prota1").cacheKey());
        QCOMPARE(enElSitio.decodificadosAqui(), 1 + otros);
        // Arriving on a screen it leads to finds its background ready.
        const int vecina = dibujos::vecinas(mundo(), inicio).front();
        QCOMPARE(prueba::comoImagen(a.mostrar(vecina, kEscena)), prueba::comoImagen(enElSitio.fondo(vecina, kEscena)));
        QCOMPARE(a.decodificadosAqui(), 0);
        for (const QString &l : leidos)
            QVERIFY2(l.endsWith(" 1"), qPrintable(l));
    }

    // A screen put on show holds the worker until its paint is out; then the
    // backgrounds of the screens it leads to go before the rest.
    void prioridades() {
        const int inicio = mundo().inicio.pantalla;
        int lejos = 0;  // a screen whose neighbourhood shares no background with the start's
        for (int n = 1; n <= int(mundo().pantallas.size()) && !lejos; ++n) {
            bool comparte = false;
            for (const QString &f : cerca(n))
                comparte = comparte || cerca(inicio).contains(f);
            if (!comparte && cerca(n).size() > 1)
                lejos = n;
        }
        QVERIFY(lejos);
        dibujos::Almacen a(mundo(), dibujos::ruta);
        a.empezar(inicio, kEscena);
        a.mostrar(lejos, kEscena);
        const QStringList pendientes = a.pendientes();
        QCOMPARE(pendientes.mid(0, cerca(lejos).size() - 1), cerca(lejos).mid(1));
        for (const QString &p : pendientes.mid(cerca(lejos).size() - 1))
            QVERIFY2(!p.isEmpty() && !cerca(lejos).contains(p) && !cerca(inicio).contains(p), qPrintable(p));
        a.esperar();  // held: returns at once
        QCOMPARE(a.pendientes(), pendientes);
        a.adelantar();
        a.esperar();
        QVERIFY(a.pendientes().isEmpty());
        QCOMPARE(a.decodificadosAqui(), 1);  // the one put on show
    }

    // The worker may be stopped at any moment.
    void cortada() {
        for (int i = 0; i < 5; ++i) {
            dibujos::Almacen a(mundo(), dibujos::ruta);
            a.empezar(mundo().inicio.pantalla, kEscena);
        }
        dibujos::Almacen a(mundo(), dibujos::ruta);
        QCOMPARE(a.dibujo("once").size(), QSize(667, 278));
    }

    // A mirrored picture is its source mirrored (the left-facing frames).
    void espejos() {
        int espejos = 0;
        for (const dibujos::Dibujo &d : dibujos::catalogo())
            if (d.espejoDe) {
                QCOMPARE(almacen_.dibujo(d.archivo).toImage(),
                         almacen_.dibujo(d.espejoDe).toImage().mirrored(true, false));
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
