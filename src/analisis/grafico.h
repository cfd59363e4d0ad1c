// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The case's puzzle dependency chart, read from the solver: each step of play
// that gains an item, sets a story flag, opens a place (a door) or wins, and
// what each needs (the items its sentence names, the flag its row waits for,
// the door that opens its place), as a Graphviz graph. Steps that lead into a
// dead end, and rows with an effect that no play reaches, in colours of their own.
#include "../core/mundo.h"

#include <QString>

namespace analisis {

class Solucion;

// The chart in Graphviz's dot language, from where that search started.
QString graficoDelCaso(const nucleo::Mundo &mundo, const Solucion &solucion);

}  // namespace analisis
