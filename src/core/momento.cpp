// SPDX-License-Identifier: GPL-3.0-or-later
#include "momento.h"

namespace nucleo {

// Works out a list's change: rows of `antes` missing from `ahora` are taken last first, and the
// names after the kept ones are added.
CambioDeLista cambioDeLista(const QStringList &antes, const QStringList &ahora) {
    CambioDeLista c;
    QStringList quedan;
    for (qsizetype fila = antes.size() - 1; fila >= 0; --fila)
        if (ahora.contains(antes[fila]))
            quedan.prepend(antes[fila]);
        else
            c.quitar.push_back(int(fila));
    // If the kept rows don't open `ahora` in the same order, every row is dropped and all of
    // `ahora` is added: [a,b] to [b,a] keeps both but empties.
    if (ahora.mid(0, quedan.size()) != quedan) {
        c.vaciar = true;
        quedan.clear();
    }
    c.anadir = ahora.mid(quedan.size());
    return c;
}

}  // namespace nucleo
