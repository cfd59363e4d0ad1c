// SPDX-License-Identifier: GPL-3.0-or-later
#include "anunciador.h"

#include "../content/textos.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace interfaz {

Anunciador::Anunciador(QWidget *frase, QWidget *mensajes, QWidget *escena, QWidget *inventario)
    : frase_(frase), mensajes_(mensajes), escena_(escena), inventario_(inventario) {
    for (QWidget *w : {mensajes, escena, inventario})
        if (w)
            w->installEventFilter(this);
}

// A reader reads a control's description with it as the focus comes: what
// was said there before is gone by then, the focus only names it.
bool Anunciador::eventFilter(QObject *objeto, QEvent *evento) {
    if (evento->type() == QEvent::FocusIn)
        olvidar(qobject_cast<QWidget *>(objeto));
    return QObject::eventFilter(objeto, evento);
}

// A reader keeps the description it was last told of: an empty one tells
// it there is nothing to read, and says nothing.
void Anunciador::olvidar(QWidget *control) {
    if (!control)
        return;
    if (control == escena_)
        dichoEnEscena_.clear();
    if (control->accessibleDescription().isEmpty())
        return;
    control->setAccessibleDescription(QString());
    if (alOlvidar)
        alOlvidar(control);
}

void Anunciador::cambio(const nucleo::Momento &antes, const nucleo::Momento &ahora) {
    using nucleo::Espera;
    bool algo = false;
    if (ahora.frase != antes.frase) {
        fraseNueva_ = ahora.frase;
        algo = true;
    }
    // Another answer, or lines added to this one: all its lines are heard
    // together; cleared with none, nothing.
    if (ahora.respuestas != antes.respuestas || ahora.mensajes != antes.mensajes) {
        lineas_.clear();
        for (const nucleo::Mensaje &l : ahora.mensajes)
            lineas_ << l.texto;
        hablante_ = ahora.hablante;
        respuesta_ = !lineas_.isEmpty();
        algo = true;
    }
    // Heard in the order a reader goes through the scene: left to right.
    if (ahora.nombres != antes.nombres && !ahora.nombres.empty()) {
        std::vector<nucleo::Nombre> enOrden = ahora.nombres;
        std::stable_sort(enOrden.begin(), enOrden.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
        QStringList dichos;
        for (const nucleo::Nombre &n : enOrden)
            dichos << n.texto;
        enEscena_ << dichos.join(QStringLiteral(", "));
        algo = true;
    }
    if (ahora.apartes != antes.apartes) {
        enEscena_ << ahora.aparte;
        algo = true;
    }
    for (qsizetype i = antes.dados.size(); i < ahora.dados.size(); ++i) {
        dados_ << QString::fromUtf8(contenido::ahoraTienes) + ahora.dados[i];
        algo = true;
    }
    if (antes.espera == Espera::Paso && ahora.espera != Espera::Paso) {
        charlaAcabada_ = true;
        algo = true;
    }
    if (algo)
        pendiente();
}

void Anunciador::llegada(const QString &lugar, const std::vector<nucleo::CosaEnEscena> &cosas,
                         std::function<void()> luego) {
    // One announcement: a reader asked for the scene's words hears only the last it was given.
    this->lugar(lugar, int(cosas.size()));
    QStringList dichas;
    for (const nucleo::CosaEnEscena &c : cosas)
        dichas << (c.salida ? QString::fromUtf8(contenido::esSalida).arg(c.nombre) : c.nombre);
    if (!dichas.isEmpty())
        enEscena_.front() = QString::fromUtf8(contenido::conSusCosas)
                                .arg(enEscena_.front(), dichas.join(QString::fromUtf8(contenido::entreCosas)));
    if (trasLugar_)
        trasLugar_();  // a place said before it is replaced: what followed it is still due
    trasLugar_ = std::move(luego);
}

// What the scene said of the last screen goes now, before the focus lands
// on the scene and a reader reads it there.
void Anunciador::lugar(const QString &nombre, int cosas) {
    enEscena_ = {QString::fromUtf8(contenido::enEscena)
                     .arg(nombre)
                     .arg(cosas)
                     .arg(QString::fromUtf8(cosas == 1 ? contenido::cosa : contenido::cosas))};
    objetoEnFoco_.clear();
    cosaEnFoco_.clear();
    dichoEnEscena_.clear();
    pendiente();
}

// A thing or an item the focus comes to is read with it: what it is and its
// place are the description of the focused object, which a reader reads as
// the focus comes (accesibles), with no event of its own that would have it
// heard twice.
void Anunciador::cosa(const QString &nombre, int n, int de) {
    cosaEnFoco_ = dichoDeCosa(nombre, n, de);
    pendiente();
}

QString Anunciador::dichoDeCosa(const QString &nombre, int n, int de) {
    return QString::fromUtf8(contenido::enLaEscena).arg(nombre).arg(n).arg(de);
}

QString Anunciador::dichoDeObjeto(const QString &nombre, int n, int de) {
    return QString::fromUtf8(contenido::enInventario).arg(nombre).arg(n).arg(de);
}

void Anunciador::aviso(const QString &texto) {
    enEscena_ << texto;
    pendiente();
}

void Anunciador::objeto(const QString &nombre, int n, int de) {
    objetoEnFoco_ = dichoDeObjeto(nombre, n, de);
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
        // Emptied (Escape), it says so rather than nothing.
        anunciar(frase_, fraseDicha_.isEmpty() ? QString::fromUtf8(contenido::fraseVacia) : fraseDicha_);
    }
    if (!cosaEnFoco_.isEmpty())
        anunciar(escena_, std::exchange(cosaEnFoco_, QString()), false, true);
    for (const QString &dicho : std::exchange(enEscena_, {}))
        anunciar(escena_, dicho);
    if (const std::function<void()> luego = std::exchange(trasLugar_, nullptr))
        luego();
    QString texto = lineas_.join(QLatin1Char('\n'));
    if (!hablante_.isEmpty() && !texto.isEmpty())
        texto = hablante_ + QStringLiteral(": ") + texto;
    if (respuesta_) {
        respuesta_ = false;
        anunciar(mensajes_, texto);
    } else if (texto.isEmpty() && !charlaAcabada_) {
        olvidar(mensajes_);  // cleared: nothing to hear
    }
    if (!objetoEnFoco_.isEmpty())
        anunciar(inventario_, std::exchange(objetoEnFoco_, QString()), false, true);
    for (const QString &dicho : std::exchange(dados_, {}))
        anunciar(inventario_, dicho);
    if (std::exchange(charlaAcabada_, false))
        anunciar(mensajes_, QString::fromUtf8(contenido::finDeCharla));
    for (const auto &[abierta, dicho] : std::exchange(ventanas_, {}))
        anunciar(abierta, dicho, false);
}

// The text becomes the control's accessible description: Qt raises
// DescriptionChanged for it, every time, which AT-SPI sends on as
// object:property-change:accessible-description with the text; a reader that
// asks the control later gets it too. A window opening holds its text
// already: nothing is raised for it.
void Anunciador::anunciar(QWidget *control, const QString &texto, bool conEvento, bool conElFoco) {
    if (!control)
        return;
    if (control == escena_ && conEvento)
        dichoEnEscena_ = texto;
    if (conEvento)
        control->setAccessibleDescription(texto);
    if (alAnunciar && !texto.isEmpty())
        alAnunciar({control, texto, conElFoco});
}

}  // namespace interfaz
