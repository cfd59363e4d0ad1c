// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window of the game is given of what the windows share, and of the
// other windows. The application fills it in and makes each window the first
// time it is asked for; a window includes this, never another window's header.
#include "../assets/almacen.h"
#include "../core/ajustes.h"
#include "../core/mundo.h"

#include <functional>

namespace tk {
class Entorno;
class Ventana;
}  // namespace tk

namespace interfaz {

// The windows of one run, as each of them reaches the others.
struct Ventanas {
    tk::Entorno &entorno;        // what the program keeps for its whole run
    const nucleo::Mundo &mundo;  // the world played
    nucleo::Ajustes &ajustes;    // the walking step, set on the menu and read by every walk
    dibujos::Almacen &dibujos;   // every picture, decoded once and shared

    // The main menu and the end window, which the game shows over itself, and
    // the game window, which the menu shows: each made and loaded when first asked for.
    std::function<tk::Ventana &()> ventanaDelMenu, ventanaDelFin, ventanaDelJuego;
    // The game window is made and on screen (asked without making it).
    std::function<bool()> juegoEnPantalla;
    // The detective shown or hidden in the game, as the menu's buttons ask.
    std::function<void(bool visible)> detectiveVisible;
};

}  // namespace interfaz
