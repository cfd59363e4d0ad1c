// SPDX-License-Identifier: GPL-3.0-or-later
#include "contornos.h"

#include "../core/medidas.h"
#include "../core/partida.h"
#include "../toolkit/controles.h"
#include "../toolkit/programa.h"
#include "../windows/teclado.h"

#include <QPainter>

namespace taller {

using namespace interfaz;

// The window is the parent; the detective is looked up by the name "detective", and if no control
// has that name detective_ stays null and the right walking bound is drawn with a width of 0.
Contornos::Contornos(tk::Ventana &ventana, const nucleo::Partida &partida)
    : QWidget(&ventana), partida_(partida), detective_(ventana.findChild<tk::Imagen *>(QStringLiteral("detective"))) {
    setObjectName(QStringLiteral("contornos"));
    // The pointer passes through to the scene below, and with no system background only the
    // outlines cover it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The layer takes the scene's rectangle when a control named "escena" exists; otherwise it
    // keeps its default geometry.
    if (const QWidget *escena = ventana.findChild<QWidget *>(QStringLiteral("escena")))
        setGeometry(escena->geometry());
    // Raised over the window's controls made before it, so the outlines are not hidden under them.
    raise();
    show();
    // F2 shows or hides it.
    teclado_ = std::make_unique<Teclado>(&ventana, std::vector<Teclado::Atajo>{{Qt::Key_F2, false, [this](bool) {
                                                                                    alternar();
                                                                                    return true;
                                                                                }}});
}

Contornos::~Contornos() = default;

void Contornos::alternar() {
    // Flips visibility. Raising again puts it over controls made since the constructor's raise.
    setVisible(isHidden());
    raise();
}

void Contornos::paintEvent(QPaintEvent *) {
    const nucleo::Partida &partida = partida_;
    // The screen is read from the game on every paint, so the layer follows screen changes; a
    // screen the world does not know draws nothing.
    const nucleo::Pantalla *p = partida.mundo().pantalla(partida.estado().pantalla);
    if (!p)
        return;
    QPainter pintor(this);
    QFont f = font();
    f.setPixelSize(11);
    pintor.setFont(f);
    // Each box is outlined one pixel in from its right and bottom so the 1-pixel pen stays inside
    // it. Its name sits at the top-left on a translucent black strip 13 pixels tall, as wide as
    // the text plus 4.
    auto caja = [&](const QRectF &r, const QString &nombre, const QColor &color) {
        pintor.setPen(QPen(color, 1));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(r.adjusted(0, 0, -1, -1));
        const QRectF rotulo(r.left() + 2, r.top() + 1, pintor.fontMetrics().horizontalAdvance(nombre) + 4, 13);
        pintor.fillRect(rotulo, QColor(0, 0, 0, 160));
        pintor.drawText(rotulo.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, nombre);
    };
    // The layer stands on the scene: a box of the scene is one of its own.
    for (const nucleo::Cosa &c : p->cosas)
        caja(tk::enPixeles(c.caja), QString::fromUtf8(c.nombre), c.cierra ? QColor(255, 160, 0) : QColor(0, 255, 0));
    // The corpse's box, in magenta, is drawn only while the game's state shows it.
    if (partida.estado().muerto) {
        const nucleo::Cuerpo &m = partida.mundo().muerto;
        caja(tk::enPixeles(m.caja), QString::fromUtf8(m.nombre), QColor(255, 0, 255));
    }
    // The detective's Left stays between the bounds: his left edge's range,
    // and where his right edge then stands.
    const nucleo::TwipsEscena ancho = detective_ ? float(detective_->anchoTwips()) : 0.f,
                              izquierda = nucleo::aEscena({p->limites.izquierda, 0}).x,
                              derecha = nucleo::aEscena({p->limites.derecha, 0}).x;
    pintor.setPen(QPen(QColor(0, 200, 255), 1, Qt::DashLine));
    // The left line stands at the left bound. The right line stands at the right bound plus the
    // detective's width, where his right edge is when his Left is at the bound.
    for (nucleo::TwipsEscena x : {izquierda, derecha + ancho}) {
        const QRectF l = tk::enPixeles(nucleo::Caja{x, x, 0, nucleo::kEscenaAlto});
        pintor.drawLine(l.topLeft(), l.bottomLeft());
    }
    // The caption is centred between the two lines, 4 pixels above the bottom of the scene.
    pintor.drawText(
        tk::enPixeles(nucleo::Caja{izquierda, derecha + ancho, 0, nucleo::kEscenaAlto}).adjusted(4, 0, -4, -4),
        Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("límites del paseo"));
}

}  // namespace taller
