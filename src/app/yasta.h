// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end-of-game window.
#include "../assets/construir.h"
#include "../toolkit/programa.h"

// A window built from its own layout, whose only handled button, Command1, ends the program.
class YasTa : public tk::Ventana {
public:
    YasTa();

    tk::Etiqueta *Label1, *Label2;
    tk::Imagen *Image1;
    tk::Boton *Command1;

    void Command1_Click();
};
