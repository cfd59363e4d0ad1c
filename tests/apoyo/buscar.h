// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the drivers find a window's controls: by the names its layout gives them.
#include <QLatin1String>
#include <QWidget>
#include <QtGlobal>

namespace prueba {

// The control of that layout name in the window; a test cannot go on without it.
template <class T>
T *buscarControl(const QWidget &ventana, const char *nombre) {
    T *c = ventana.findChild<T *>(QLatin1String(nombre));
    if (!c)
        qFatal("%s has no control \"%s\"", ventana.metaObject()->className(), nombre);
    return c;
}

}  // namespace prueba
