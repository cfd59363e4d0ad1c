// SPDX-License-Identifier: GPL-3.0-or-later
#include "fondos.h"

#include "assets/dibujos.h"

#include <QColorSpace>
#include <QHash>

namespace prueba {

// Both the expected background and what the scene shows pass through here, so the two sides of
// each comparison share one pixel format and carry no colour space.
QImage pixelesDe(QImage im) {
    im.convertTo(QImage::Format_ARGB32_Premultiplied);
    im.setColorSpace({});
    return im;
}

const QImage &fondoEsperado(Piloto &j, int n) {
    // Kept for the whole test program, keyed by file and pixel size, so one background at two
    // scene sizes or pixel ratios is read twice and never served at a stale size.
    static QHash<QString, QImage> leidos;
    const QString fondo = QString::fromUtf8(j.partida().mundo().pantalla(n)->fondo);
    // At a pictures' scale above 1 the @2x PNG is read, else the GIF.
    const QString archivo = dibujos::escala() > 1 ? QStringLiteral(":/pictures/%1@2x.png").arg(fondo)
                                                  : QStringLiteral(":/pictures/%1.gif").arg(fondo);
    // Scene size times the device pixel ratio: a 640x400 scene at ratio 2 asks for a 1280x800
    // stretch.
    const QSize pixeles = j.escena()->size() * j.ventana()->devicePixelRatioF();
    const QString clave = QStringLiteral("%1 %2x%3").arg(archivo).arg(pixeles.width()).arg(pixeles.height());
    auto it = leidos.find(clave);
    if (it == leidos.end()) {
        const QImage im = QImage(archivo).convertToFormat(QImage::Format_RGB32);
        it = leidos.insert(clave, pixelesDe(im.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return *it;
}

// Checks in order: the right background gives an empty string; then a null picture; then each
// screen's background from screen 1, naming the first that matches; else only the size. A wrong
// picture can make every screen's background be read and cached.
QString fondoEquivocado(Piloto &j, int n, bool pintada) {
    const QImage visto = pintada ? comoImagen(j.escena()->grab()) : comoImagen(j.escena()->picture());
    if (visto == fondoEsperado(j, n))
        return {};
    if (visto.isNull())
        return QStringLiteral("screen %1: the scene shows no picture").arg(n);
    for (int m = 1; m <= int(j.partida().mundo().pantallas.size()); ++m)
        if (visto == fondoEsperado(j, m))
            return QStringLiteral("screen %1: the scene shows screen %2's background").arg(n).arg(m);
    return QStringLiteral("screen %1: the scene shows a %2x%3 picture that is no screen's background")
        .arg(n)
        .arg(visto.width())
        .arg(visto.height());
}

}  // namespace prueba
