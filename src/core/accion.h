// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of play as the solver and the hints tell it.
#include "alcance.h"
#include "mundo.h"
#include "paseo.h"

#include <QString>
#include <vector>

namespace nucleo {

// One thing a player does: an arrow, or a whole sentence built by clicks.
struct Accion {
    enum class Tipo { Flecha, Frase };
    Tipo tipo = Tipo::Frase;
    Lado lado = Lado::Derecha;            // Flecha: which arrow
    int verbo = -1;                       // Frase: row of the verb table
    std::vector<Nombrable> nombres = {};  // Frase: what each click names, in order
    QString frase = {};                   // Frase: the sentence as the player sees it
    int desde = 0, hasta = 0;             // the screen it is done on, and the one after it
    bool charla = false;                  // Frase: it starts a conversation (played to its end)
    bool gana = false;                    // Frase: it solves the case
    const Orden *orden = nullptr;         // Frase: the row that answers it
};

}  // namespace nucleo
