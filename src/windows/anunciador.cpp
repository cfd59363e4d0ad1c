// SPDX-License-Identifier: GPL-3.0-or-later
#include "anunciador.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <utility>

Anunciador::Anunciador(QWidget *frase, QWidget *mensajes, QWidget *escena)
    : frase_(frase), mensajes_(mensajes), escena_(escena) {}

void Anunciador::frase(const QString &texto) {
    fraseNueva_ = texto;
    pendiente();
}

void Anunciador::borrarMensajes() {
    lineas_.clear();
    respuesta_ = false;
    pendiente();
}

void Anunciador::escribir(const QString &linea) {
    lineas_ << linea;
    respuesta_ = true;
    pendiente();
}

void Anunciador::lugar(const QString &nombre, int cosas) {
    lugar_ = QStringLiteral("%1, %2 %3").arg(nombre).arg(cosas).arg(cosas == 1 ? "cosa" : "cosas");
    cosa_.clear();  // the focus left with the screen
    pendiente();
}

void Anunciador::cosa(const QString &nombre, int n, int de) {
    cosa_ = QStringLiteral("%1, %2 de %3").arg(nombre).arg(n).arg(de);
    pendiente();
}

void Anunciador::ventana(QWidget *abierta, const QString &texto) {
    ventanas_.emplace_back(abierta, texto);
    pendiente();
}

// The lines of one answer come in several calls during one action: they are
// told together once the action returns to the event loop.
void Anunciador::pendiente() {
    if (programado_)
        return;
    programado_ = true;
    QTimer::singleShot(0, this, [this] { anunciarYa(); });
}

void Anunciador::anunciarYa() {
    programado_ = false;
    if (fraseNueva_ != fraseDicha_) {
        fraseDicha_ = fraseNueva_;
        anunciar(frase_, fraseDicha_);
    }
    for (QString *enEscena : {&lugar_, &cosa_})  // told on the scene
        if (!enEscena->isEmpty())
            anunciar(escena_, std::exchange(*enEscena, QString()));
    const QString texto = lineas_.join(QLatin1Char('\n'));
    if (respuesta_) {
        respuesta_ = false;
        anunciar(mensajes_, texto);
    } else if (mensajes_ && mensajes_->accessibleDescription() != texto) {
        mensajes_->setAccessibleDescription(texto);  // cleared: nothing to hear; unchanged: not again
    }
    for (const auto &[abierta, dicho] : std::exchange(ventanas_, {}))
        anunciar(abierta, dicho);
}

// The text becomes the control's accessible description: Qt raises
// DescriptionChanged for it, every time, which AT-SPI sends on as
// object:property-change:accessible-description with the text; a reader that
// asks the control later gets it too.
void Anunciador::anunciar(QWidget *control, const QString &texto) {
    if (!control)
        return;
    control->setAccessibleDescription(texto);
    if (alAnunciar && !texto.isEmpty())
        alAnunciar({control, texto});
}
