// SPDX-License-Identifier: GPL-3.0-or-later
#include "teclado.h"

#include "../toolkit/programa.h"
#include "../toolkit/pulsaciones.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

Teclado::Teclado(tk::Ventana *ventana, std::vector<Atajo> atajos) : ventana_(ventana), atajos_(std::move(atajos)) {
    tk::filtrarTeclas(ventana->entorno(), this);
}

Teclado::~Teclado() { qApp->removeEventFilter(this); }

bool Teclado::eventFilter(QObject *objeto, QEvent *evento) {
    const QEvent::Type t = evento->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    const auto *receptor = qobject_cast<QWidget *>(objeto);
    if (!receptor || receptor->window() != ventana_)
        return false;
    for (const Atajo &a : atajos_) {
        const auto k = std::find(a.codigos.begin(), a.codigos.end(), tecla->key());
        if (k == a.codigos.end())
            continue;
        const int cual = int(k - a.codigos.begin());
        if (a.soltar) {
            (t == QEvent::KeyPress ? a.pulsar : a.soltar)(cual);
            return true;
        }
        const QWidget *foco = ventana_->focusWidget();
        const QWidget *modal = QApplication::activeModalWidget();
        if (t != QEvent::KeyPress || receptor != (foco ? foco : ventana_) || (modal && modal != ventana_) ||
            (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
            (a.toma && !a.toma(cual)))
            return false;
        a.pulsar(cual);
        return true;
    }
    return false;
}
