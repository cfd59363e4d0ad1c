// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solver's action done by the rules as a player does it.
#include "analisis/solucion.h"
#include "core/partida.h"

#include <QStringList>

namespace prueba {

// The arrow (its walk over at once), or the sentence; a conversation it starts
// is clicked through to its end, unless `charlaEntera` is false.
inline void hacer(nucleo::Partida &p, const analisis::Accion &a, bool charlaEntera = true) {
    if (a.tipo == analisis::Accion::Tipo::Flecha) {
        p.cruzar(a.lado);
        return;
    }
    QStringList nombres;
    for (const analisis::Nombrable &n : a.nombres)
        nombres << n.nombre;
    p.decir(a.verbo, nombres);
    for (int i = 0; i < 50 && charlaEntera && p.conversacion().enCurso(); ++i)
        p.continuar();
}

}  // namespace prueba
