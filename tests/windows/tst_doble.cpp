// SPDX-License-Identifier: GPL-3.0-or-later
// At 200 % desktop scaling: every picture comes from its 2x file and is drawn
// sharp, while the windows, their controls and their hit areas stay as at 100 %.
#include "apoyo/escenas.h"

#include "assets/almacen.h"
#include "assets/disenos.h"
#include "content/contenido.h"

#include <QColorSpace>
#include <QIcon>
#include <functional>

using namespace prueba;

namespace {

// Pixels to compare: premultiplied, as the screen's pixmaps, and without the
// colour space some PNG files name.
QImage pixelesDe(QImage im) {
    im.convertTo(QImage::Format_ARGB32_Premultiplied);
    im.setColorSpace({});
    return im;
}
QImage comoImagen(const QPixmap &p) { return pixelesDe(p.toImage()); }
// A picture's 2x file.
QImage doble(const char *archivo) { return pixelesDe(QImage(QStringLiteral(":/pictures/%1@2x.png").arg(archivo))); }
// What a picture control shows of its 2x file: the file itself, or the file
// squeezed to the control where its place is narrower (a bar of many verbs).
QImage dobleEn(const tk::Imagen *control, const char *archivo) {
    const QImage im = doble(archivo);
    return control->estirada()
               ? pixelesDe(QPixmap::fromImage(im)
                               .scaled(control->size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .toImage())
               : im;
}

const dibujos::DisenoDeVentana *const kVentanas[] = {&dibujos::primero, &dibujos::juego, &dibujos::yasta};

}  // namespace

// The game on a screen with device pixel ratio 2.
class PantallaDoble : public QObject {
    Q_OBJECT

    // The store of a run of the game's own world.
    dibujos::Almacen almacen_{contenido::mundo(), dibujos::ruta};

private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QCOMPARE(dibujos::escala(), 2);
    }

    // The worker decodes the 2x files, and only them: the start's background
    // at the scene's pixels, the other pictures at twice their size.
    void adelanto() {
        QStringList leidos;
        dibujos::Almacen a(contenido::mundo(), [&](const QString &archivo, int escala) {
            leidos << QStringLiteral("%1 %2").arg(archivo).arg(escala);
            return dibujos::ruta(archivo, escala);
        });
        const dibujos::Medida escena{QSize(1210, 554), 2};
        const int inicio = contenido::mundo().inicio.pantalla;
        a.empezar(inicio, escena);
        a.esperar();
        const QPixmap fondo = a.mostrar(inicio, escena);
        QCOMPARE(fondo.size(), QSize(1210, 554));
        QCOMPARE(fondo.devicePixelRatio(), 2.0);
        for (const dibujos::Dibujo &d : dibujos::catalogo()) {
            if (a.guardados().contains(QString::fromLatin1(d.archivo)))
                continue;  // backgrounds: those kept are at the scene's pixels
            const QPixmap dibujo = a.dibujo(d.archivo);
            QCOMPARE(dibujo.devicePixelRatio(), 2.0);
            QCOMPARE(dibujo.deviceIndependentSize(), QSizeF(d.ancho, d.alto));
        }
        QVERIFY(!leidos.isEmpty());
        for (const QString &l : leidos)
            QVERIFY2(l.endsWith(" 2"), qPrintable(l));
    }

    // Each picture is its 2x file, twice its size in pixels and its own size
    // for the layouts.
    void dibujos_data() {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(dibujos::catalogo().size()); ++i)
            QTest::newRow(dibujos::catalogo()[size_t(i)].archivo) << i;
    }
    void dibujos() {
        QFETCH(int, indice);
        const dibujos::Dibujo &d = dibujos::catalogo()[size_t(indice)];
        const QPixmap dibujo = almacen_.dibujo(d.archivo);
        QCOMPARE(dibujo.devicePixelRatio(), 2.0);
        QCOMPARE(dibujo.size(), QSize(d.ancho, d.alto) * 2);
        QCOMPARE(dibujo.deviceIndependentSize(), QSizeF(d.ancho, d.alto));
        QCOMPARE(comoImagen(dibujo), doble(d.archivo));
    }

    // Every window and control in logical pixels where its twips put it; a
    // picture's control takes the picture's size at 1x.
    void geometrias_data() {
        QTest::addColumn<int>("ventana");
        for (int i = 0; i < 3; ++i)
            QTest::newRow(kVentanas[i]->nombre) << i;
    }
    void geometrias() {
        QFETCH(int, ventana);
        const dibujos::DisenoDeVentana &d = *kVentanas[ventana];
        Programa p;
        QWidget *v = nullptr;
        std::function<QWidget *(const char *)> control;  // by its layout name, through the window's driver
        if (ventana == 0) {
            const Menu m = p.menu();
            v = m.ventana();
            control = [m](const char *nombre) { return m.controlLlamado(nombre); };
        } else if (ventana == 1) {
            const Piloto &j = p.jugar();
            v = j.ventana();
            control = [&j](const char *nombre) { return j.controlLlamado(nombre); };
        } else {
            const FinDelJuego f = p.finDelJuego();
            v = f.ventana();
            control = [f](const char *nombre) { return f.controlLlamado(nombre); };
        }
        QCOMPARE(v->size(), QSize(tk::aPixeles(d.ancho).valor, tk::aPixeles(d.alto).valor));
        for (const dibujos::DisenoDeControl &c : d.controles) {
            if (c.tipo == dibujos::TipoDeControl::Linea)
                continue;
            const QWidget *w = control(c.nombre);
            QRectF twips;  // where the control is, as the game sees it
            if (const auto *i = dynamic_cast<const tk::Imagen *>(w)) {
                twips = {float(i->leftTwips()), float(i->topTwips()), float(i->anchoTwips()), float(i->altoTwips())};
                if (!i->estirada() && !i->picture().isNull()) {
                    QCOMPARE(i->picture().devicePixelRatio(), 2.0);
                    QCOMPARE(twips.size(), QSizeF(i->picture().size() / 2) * tk::kTwipsPorPixel);
                }
            } else if (const auto *e = dynamic_cast<const tk::Etiqueta *>(w))
                twips = {float(e->leftTwips()), float(e->topTwips()), float(e->anchoTwips()), float(e->altoTwips())};
            else if (const auto *b = dynamic_cast<const tk::Boton *>(w))
                twips = {float(b->leftTwips()), float(b->topTwips()), float(b->anchoTwips()), float(b->altoTwips())};
            else if (const auto *l = dynamic_cast<const tk::Lista *>(w))
                twips = {float(l->leftTwips()), float(l->topTwips()), float(l->anchoTwips()), float(l->altoTwips())};
            QVERIFY2(!twips.isEmpty(), c.nombre);
            auto aPixeles = [](qreal t) { return tk::aPixeles(nucleo::TwipsVentana(float(t))).valor; };
            const QRect enPixeles(aPixeles(twips.x()), aPixeles(twips.y()), aPixeles(twips.width()),
                                  aPixeles(twips.height()));
            QVERIFY2(w->geometry() == enPixeles, c.nombre);
        }
    }

    // The game window as at 100 %, painted in twice the pixels: the scene from
    // its 2x art, the detective and the verbs pixel for pixel.
    void ventanaDeJuego() {
        Programa p;
        Piloto &j = p.jugar();
        QCOMPARE(j.ventana()->devicePixelRatioF(), 2.0);
        QCOMPARE(j.ventana()->size(), QSize(697, 500));
        QCOMPARE(j.ventana()->grab().size(), QSize(1394, 1000));
        QCOMPARE(j.escena()->geometry(), QRect(8, 8, 605, 277));
        QCOMPARE(j.detective()->size(), QSize(60, 130));
        QCOMPARE(float(j.detective()->anchoTwips()), 900.0f);
        QCOMPARE(float(j.detective()->altoTwips()), 1950.0f);

        QCOMPARE(comoImagen(j.escena()->grab()),
                 comoImagen(j.fondo(1).scaled(QSize(1210, 554), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        QCOMPARE(comoImagen(j.detective()->grab()), doble("prota1"));
        for (size_t i = 0; i < j.verbos().size(); ++i)
            QCOMPARE(comoImagen(j.verbos()[i]->grab()), dobleEn(j.verbos()[i], j.partida().mundo().verbos[i].apagado));
    }

    // The menu's picture buttons show their 2x pictures at the 1x size, and
    // so does the window icon.
    void iconos() {
        Programa p;
        for (const dibujos::DisenoDeControl &c : dibujos::primero.controles) {
            if (c.tipo != dibujos::TipoDeControl::BotonDibujo)
                continue;
            const auto *b = qobject_cast<const QPushButton *>(p.menu().controlLlamado(c.nombre));
            QVERIFY2(b, c.nombre);
            const QPixmap dibujo = b->icon().pixmap(b->iconSize(), 2.0);
            QCOMPARE(dibujo.size(), b->iconSize() * 2);
            QCOMPARE(comoImagen(dibujo), doble(c.dibujo));
        }
        QCOMPARE(comoImagen(QApplication::windowIcon().pixmap(QSize(32, 32), 2.0)), doble("icono"));
    }

    // A routed click at a thing's centre names it.
    void cosas_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<int>("cosa");
        const nucleo::Mundo &m = contenido::mundo();
        for (int n = 1; n <= int(m.pantallas.size()); ++n) {
            const std::vector<nucleo::Cosa> &cosas = m.pantallas[size_t(n - 1)].cosas;
            for (int i = 0; i < int(cosas.size()); ++i)
                QTest::addRow("%d %s", n, cosas[size_t(i)].nombre) << n << i;
        }
    }
    void cosas() {
        QFETCH(int, pantalla);
        QFETCH(int, cosa);
        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Cosa &c = j.partida().mundo().pantalla(pantalla)->cosas[size_t(cosa)];
        const QString nombre = QString::fromUtf8(c.nombre);
        const float x = float((c.caja.izquierda + c.caja.derecha) / 2), y = float((c.caja.arriba + c.caja.abajo) / 2);
        aLaPantalla(j, pantalla);
        clic(verbo(j, "Mirar"));
        apuntar(j, x, y);
        QCOMPARE(j.nombreCosa()->caption(), nombre);
        clicEnEscena(j, x, y);
        QCOMPARE(j.frase()->caption(), "Mirar " + nombre);
    }

    // A click anywhere on a verb, to its last pixel, lights it alone in its 2x look.
    void verbos_data() {
        QTest::addColumn<int>("fila");
        const std::vector<nucleo::Verbo> &verbos = contenido::mundo().verbos;
        for (int i = 0; i < int(verbos.size()); ++i)
            QTest::newRow(verbos[size_t(i)].nombre) << i;
    }
    void verbos() {
        QFETCH(int, fila);
        Programa p;
        Piloto &j = p.jugar();
        const nucleo::Verbo &v = j.partida().mundo().verbos[size_t(fila)];
        tk::Imagen *boton = j.verbos()[size_t(fila)];
        clic(j.ventana(), boton->mapTo(j.ventana(), boton->rect().bottomRight()));
        QCOMPARE(verbosEncendidos(j), QStringList{QString::fromUtf8(v.nombre)});
        QCOMPARE(boton->picture().devicePixelRatio(), 2.0);
        QCOMPARE(comoImagen(boton->grab()), dobleEn(boton, v.encendido));
    }
};

// Scaled as a desktop at 200 %: set before the application starts.
int main(int argc, char **argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    prueba::prepararComoElJuego();
    PantallaDoble t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_doble.moc"
