// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's keys, taken before any of its controls sees them, whichever has
// the focus.
#include <QObject>
#include <functional>
#include <vector>

namespace tk {
class Ventana;
}

namespace interfaz {

// Takes some keys in one window while it lives, after the toolkit's watch
// on every key (toolkit/pulsaciones.h): never a repeat, and no filter of
// its own on the whole application.
// A key held is the window's from any control of it, with any modifier.
// Any other key is taken once, as the control with the focus gets it (not
// again on its way up to its parents), never behind a modal window, and not
// with a modifier other than Shift (Alt+F4 and the like stay Qt's).
class Teclado : public QObject {
public:
    // One key: its Qt::Key, whether it is held (its release counts too), and
    // what it does: told whether it is the release, it says whether it took
    // the key (a key not taken goes on to the control with the focus).
    struct Atajo {
        int codigo;
        bool mantenida;
        std::function<bool(bool suelta)> hacer;
    };
    Teclado(tk::Ventana *ventana, std::vector<Atajo> atajos);

    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    tk::Ventana *ventana_;
    std::vector<Atajo> atajos_;
};

}  // namespace interfaz
