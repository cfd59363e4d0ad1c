// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's pictures as assistive technology sees them: the scene,
// named for the place on show, with one child per thing of the screen (and the
// corpse while it shows), left to right, each pressed as Enter presses it; and
// every picture that takes clicks (the verbs, the arrows, the continue and the
// menu buttons) as a button with a press action.

class Juego;

// Makes every game scene answer with its things; once is enough.
void instalarEscenaAccesible();

// Tells assistive technology that the scene's name changed with the place.
void lugarAccesible(Juego &j);

// Tells assistive technology where the focus is: on the thing of the scene
// with the focus, or on the scene itself when none has it.
void focoAccesible(Juego &j);
