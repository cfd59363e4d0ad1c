// SPDX-License-Identifier: GPL-3.0-or-later
#include "teclado.h"

#include "../toolkit/programa.h"
#include "../toolkit/pulsaciones.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace interfaz {

Teclado::Teclado(tk::Ventana *ventana, std::vector<Atajo> atajos) : ventana_(ventana), atajos_(std::move(atajos)) {
    // The window's program watches the keys and hands them to this filter. No filter of its own is
    // installed on the application.
    tk::filtrarTeclas(ventana->entorno(), this);
}

bool Teclado::eventFilter(QObject *objeto, QEvent *evento) {
    const QEvent::Type t = evento->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    const auto *receptor = qobject_cast<QWidget *>(objeto);
    // Only key presses and releases that reach a widget of this window are looked at. Everything
    // else goes on untouched.
    if (!receptor || receptor->window() != ventana_)
        return false;
    const auto a =
        std::find_if(atajos_.begin(), atajos_.end(), [tecla](const Atajo &x) { return x.codigo == tecla->key(); });
    if (a == atajos_.end())
        return false;
    // A held key is called on both press and release and is always taken, whatever has the focus.
    // What hacer answers is ignored.
    if (a->mantenida) {
        a->hacer(t == QEvent::KeyRelease);
        return true;
    }
    const QWidget *foco = ventana_->focusWidget();
    const QWidget *modal = QApplication::activeModalWidget();
    // Any other key counts only on press and only at the focus widget, or the window when nothing
    // has focus, so it is not handled again on its way up to the parents. It is refused behind
    // another window's modal dialog and with Ctrl, Alt or Meta. After that, hacer decides.
    if (t != QEvent::KeyPress || receptor != (foco ? foco : ventana_) || (modal && modal != ventana_) ||
        (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return a->hacer(false);
}

}  // namespace interfaz
