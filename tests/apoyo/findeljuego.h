// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' one way into the end window: its controls, found by the names its
// layout gives them, and what it says. A control renamed or rebuilt in the
// window changes this file and findeljuego.cpp only.
#include "toolkit/controles.h"
#include "toolkit/programa.h"

namespace interfaz {
class YasTa;
}  // namespace interfaz
using interfaz::YasTa;
class QWindow;

namespace prueba {

// Drives the end window and reads what it shows.
class FinDelJuego {
public:
    explicit FinDelJuego(YasTa &yasta);

    // --- The window itself: to click in, to wait for, to ask for its platform window ---
    tk::Ventana *ventana() const;
    void show() const;
    void hide() const;
    bool isVisible() const;

    // --- Its controls ---
    tk::Etiqueta *const enhorabuena, *const epilogo;
    tk::Imagen *const retrato;
    tk::Boton *const botonFin;  // ends the program
    // The control its layout table names so, for the tests that walk that
    // table (or the texts the content gives each control by its name).
    QWidget *controlLlamado(const QString &nombre) const;

    // What it says, as a screen reader tells it when it opens.
    QString texto() const;

private:
    YasTa &yasta_;
};

}  // namespace prueba
