// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end-of-game window: congratulations, the epilogue and the last button.
#include "../assets/construir.h"
#include "../toolkit/programa.h"

namespace prueba {
class FinDelJuego;
}

namespace interfaz {

// The end-of-game window.
class YasTa : public tk::Ventana {
public:
    // In that program, its pictures from that store.
    YasTa(tk::Entorno &entorno, dibujos::Almacen &almacen);

    QString descripcionAccesible() const override { return texto(); }

private:
    friend class prueba::FinDelJuego;  // the tests' driver

    tk::Etiqueta *enhorabuena, *epilogo;
    tk::Imagen *retrato;
    tk::Boton *botonFin;  // ends the program

    // What it says, as a screen reader tells it when it opens.
    QString texto() const;
};

}  // namespace interfaz
