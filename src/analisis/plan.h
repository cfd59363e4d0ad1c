// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's shortest plan as a writer reads it: one action a line, with
// the place it is done in, and how many situations the search went through.
#include "../core/mundo.h"

#include <QString>

namespace analisis {

class Solucion;

// The plan from where that search started, ending with the number of actions
// and of situations searched (or that the case cannot be solved from there).
QString planEscrito(const nucleo::Mundo &mundo, const Solucion &solucion);

}  // namespace analisis
