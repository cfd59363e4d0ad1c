// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of play as the solver and the hints tell it.
#include "../core/mundo.h"
#include "../core/paseo.h"
#include "alcance.h"

#include <QString>
#include <vector>

namespace analisis {

// One thing a player does: an arrow, or a whole sentence built by clicks.
struct Accion {
    enum class Tipo { Flecha, Frase };
    Tipo tipo = Tipo::Frase;
    nucleo::Lado lado = nucleo::Lado::Derecha;  // Flecha: which arrow
    int verbo = -1;                             // Frase: row of the verb table
    std::vector<Nombrable> nombres = {};        // Frase: what each click names, in order
    QString frase = {};                         // Frase: the sentence as the player sees it
    int desde = 0, hasta = 0;                   // the screen it is done on, and the one after it
    bool charla = false;                        // Frase: it starts a conversation (played to its end)
    bool gana = false;                          // Frase: it solves the case
    const nucleo::Orden *orden = nullptr;       // Frase: the row that answers it
};

}  // namespace analisis
