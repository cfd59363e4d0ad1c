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

// The content's check as a Debug start runs it: the world against the
// embedded pictures (:/pictures/NAME.gif), its answer lines measured by
// renglonDeRespuestas, and the key table, also against the documents that
// list the keys under the source tree `raiz` (none when empty or not there).
QStringList revisarAlEmpezar(const QString &raiz);

}  // namespace interfaz
