// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that load once, and what the program does with its windows: modal
// showing, message boxes and ending the program (Entorno's, entorno.h).
#include "entorno.h"

#include <QString>
#include <QWidget>

namespace tk {

// A window of the game. Its load handler runs once, on the first show or when
// the game first reaches into it (cargar()). Closing it runs its unload handler,
// and so does its destruction from outside the program (on X11).
class Ventana : public QWidget {
public:
    explicit Ventana(Entorno &entorno, QWidget *padre = nullptr);
    // The program's, which the window was made in.
    Entorno &entorno() const { return entorno_; }
    void cargar();
    void setVisible(bool visible) override;
    // Centre on the screen the window will appear on, never past its top-left corner.
    void centrar();
    // What assistive technology reads with the window's name as it shows; empty
    // for nothing. A reader keeps what it read: a window shown again with
    // another description tells it is changed.
    virtual QString descripcionAccesible() const { return {}; }

protected:
    virtual void alCargar() {}
    virtual void alCerrar();  // ends the program
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    Entorno &entorno_;
    bool cargada_ = false;
    bool mostrada_ = false;
    QString descripcionMostrada_;
};

}  // namespace tk
