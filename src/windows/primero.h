// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: play, the back-story, quit, the walking speed and the
// detective's visibility.
#include "../assets/construir.h"
#include "../toolkit/programa.h"

namespace prueba {
class Menu;
}

namespace interfaz {

struct Ventanas;

// The main menu window.
class Primero : public tk::Ventana {
public:
    explicit Primero(Ventanas &ventanas);

    // While a game is under way, the menu says it is the menu, and how back.
    QString descripcionAccesible() const override;

protected:
    void alCargar() override;
    // Escape, while a game is under way, does what Jugar does.
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend class prueba::Menu;  // the tests' driver

    tk::Boton *botonJugar, *botonHistoria, *botonSalir;
    tk::Boton *botonMas, *botonMenos;        // the walking speed
    tk::Boton *botonOcultar, *botonMostrar;  // the detective's visibility
    tk::Lista *listaVelocidad;               // shows the walking step
    tk::Etiqueta *titulo, *propiedad, *credito, *rotuloVisible;
    tk::Imagen *dibujoVelocidad;

    void jugar();
    void contarHistoria();
    void salir();
    void subirVelocidad();
    void bajarVelocidad();
    void ocultarDetective();
    void mostrarDetective();
    // The game window is on screen behind the menu: Jugar goes back to it.
    bool partidaEnCurso() const;
    void verDetective(const char *aviso, bool visible);
    void ponerVelocidad();
    Ventanas &ventanas_;
};

}  // namespace interfaz
