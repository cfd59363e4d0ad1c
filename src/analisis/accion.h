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

// What a row does beyond moving the detective: an item given or taken, a
// story flag set, a conversation started, the case solved.
inline bool haceMasQueViajar(const nucleo::Orden &o) { return o.dar || o.quitar || o.marca || o.charla || o.gana; }

// The action only travels: an arrow, or a door (a sentence whose row does
// nothing but enter another screen).
inline bool esViaje(const Accion &a) {
    if (a.tipo == Accion::Tipo::Flecha)
        return true;
    return a.hasta != a.desde && !a.charla && !a.gana && a.orden && !haceMasQueViajar(*a.orden);
}

}  // namespace analisis
