// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's windows as assistive technology sees them: the scene, named for
// the place on show, with one child per thing of the screen (and the corpse
// while it shows), left to right, each pressed as Enter presses it; every
// picture that takes clicks (the verbs, the arrows, the continue and the menu
// buttons) as a button with a press action; the lists with one child per
// item, each pressed as a click on it; and each window with what it says as
// it opens.
#include <QAccessible>
#include <functional>

class Juego;

// Makes every control above answer as said; once is enough, before the first
// window is asked for.
void instalarAccesibles();

// A window just built, and every control in it, answers as said. While
// assistive technology listens, Qt asks some controls as they are being made
// (a list as it gets its model), when they are not yet what they will be, and
// keeps the answer it got elsewhere: that is asked again.
void accesiblesPropios(QWidget *ventana);

// The scene's name and its things' names told anew where they changed (a
// reader keeps a name until told so): after another screen, or the corpse
// come or gone, and before anything is heard of them.
void cosasAccesibles(Juego &j);

// Tells assistive technology where the focus is: on the thing of the scene
// with the focus, or on the scene itself when none has it.
void focoAccesible(Juego &j);

// Tests only: sees every accessibility event the game raises of its own
// (not those Qt raises for its controls), whether or not anything listens.
void oirEventosAccesibles(std::function<void(QAccessibleEvent *)> oyente);
