// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen travel with the arrow buttons.
#include "../toolkit/temporizador.h"

class Juego;

namespace viajes {

// Ends the arrow walk of that timer, if it is running; the loading panel that
// stood in for the walk goes with it.
void parar(Juego &j, tk::Temporizador &flecha);

// The screen the forward (or backward) arrow of screen n leads to; 0 when none.
int salida(int pantalla, bool adelante);

}  // namespace viajes
