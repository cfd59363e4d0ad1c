// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's windows as assistive technology sees them: the scene with its
// things (escenaaccesible.h); every picture that takes clicks (the verbs, the
// arrows, the continue and the menu buttons) as a button with a press action;
// the lists with one child per item, each pressed as a click on it
// (listaaccesible.h); and each window with what it says as it opens.
#include "escenaaccesible.h"
#include "filasaccesibles.h"

class QWidget;

namespace interfaz {

// Makes every control above answer as said; once is enough, before the first
// window is asked for.
void instalarAccesibles();

// A window just built, and every control in it, answers as said. While
// assistive technology listens, Qt asks some controls as they are being made
// (a list as it gets its model), when they are not yet what they will be, and
// keeps the answer it got elsewhere: that is asked again.
void accesiblesPropios(QWidget *ventana);

}  // namespace interfaz
