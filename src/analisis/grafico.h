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

// The chart in Graphviz's dot language, from where that search started. The
// shortest plan's steps stand out, numbered; steps that do the same thing
// (the two orders of one sentence) share a box, either will do. Given an
// earlier chart (`guardado`, its dot), the steps not in it are marked new and
// its steps no longer here are drawn as gone.
QString graficoDelCaso(const nucleo::Mundo &mundo, const Solucion &solucion, const QString &guardado = {});

}  // namespace analisis
