// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each window shows and says of its own: its title, its controls'
// captions and the names a screen reader gives them, found by the controls'
// names in the window's layout (src/assets/disenos.cpp).
#include <vector>

namespace contenido {

// One control's texts. A label with no caption here is written by its window
// as the game goes.
struct Letrero {
    const char *control;              // its name in the layout
    const char *texto = nullptr;      // caption
    const char *accesible = nullptr;  // name a screen reader announces
};

// One window's texts.
struct LetrerosDeVentana {
    const char *ventana;  // the layout's name
    const char *titulo;
    std::vector<Letrero> controles;
};

// The menu's, the end window's and the game window's.
extern const std::vector<LetrerosDeVentana> letreros;

// The texts of the window whose layout has that name; throws if there are none.
const LetrerosDeVentana &letrerosDe(const char *ventana);
// That window's first row for the control of that name, if it has one.
const Letrero *letreroDe(const LetrerosDeVentana &ventana, const char *control);

}  // namespace contenido
