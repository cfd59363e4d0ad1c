// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "../analisis/revision.h"

namespace interfaz {

// What the program sets up before its first window: how big blocks of memory
// are given back, and our fonts.
void prepararPrograma();

// How wide an answer line shows in the game window's list of answers, and the
// room it has there with its scroll bar showing, in pixels, from a list built
// as the game window builds its own (for the content's check at a Debug start).
analisis::Renglon renglonDeRespuestas();

}  // namespace interfaz
