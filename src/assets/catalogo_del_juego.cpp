// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/contenido.h"
#include "dibujos.h"

namespace dibujos {

const std::vector<Dibujo> &catalogo() {
    // Made from the game's world on the first call and kept for the run, so every caller shares
    // one vector.
    static const std::vector<Dibujo> delJuego = catalogo(contenido::mundo());
    return delJuego;
}

}  // namespace dibujos
