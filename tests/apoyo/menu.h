// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' one way into the main menu: its controls, found by the names its
// layout gives them, and what its buttons do. A control renamed or rebuilt in
// the menu changes this file and menu.cpp only.
#include "toolkit/controles.h"

namespace interfaz {
class Primero;
}  // namespace interfaz
using interfaz::Primero;
class QWindow;

namespace prueba {

// Drives the main menu and reads what it shows.
class Menu {
public:
    explicit Menu(Primero &primero);

    // --- The window itself: to click in, to wait for, to ask for its platform window ---
    QWidget *ventana() const;
    void show() const;
    void hide() const;
    bool close() const;
    bool isVisible() const;
    QWindow *windowHandle() const;

    // --- Its controls ---
    tk::Boton *const botonJugar, *const botonHistoria, *const botonSalir;
    tk::Boton *const botonMas, *const botonMenos;        // the walking speed
    tk::Boton *const botonOcultar, *const botonMostrar;  // the detective's visibility
    tk::Lista *const listaVelocidad;                     // shows the walking step
    tk::Etiqueta *const ayuda;                           // what F1 and F3 do in the game
    // The control its layout table names so, for the tests that walk that
    // table (or the texts the content gives each control by its name).
    QWidget *controlLlamado(const QString &nombre) const;

    // --- What its buttons do, without the click ---
    void jugar() const;
    void contarHistoria() const;
    void subirVelocidad() const;
    void bajarVelocidad() const;
    void ocultarDetective() const;
    void mostrarDetective() const;

private:
    Primero &primero_;
};

}  // namespace prueba
