// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's verb bar, laid out from the verb table.
#include "../assets/almacen.h"
#include "../core/mundo.h"
#include "../toolkit/controles.h"

#include <vector>

namespace interfaz {

// One picture button per verb of the table, in the bar's places and in the
// table's order, named as its row says and shown off; each stands just under
// `encima` (over the name tag, under the corpse and the panels). Both looks
// of every verb are loaded with the bar.
std::vector<tk::Imagen *> hacerVerbos(QWidget *ventana, const std::vector<nucleo::Verbo> &verbos,
                                      dibujos::Almacen &dibujos, QWidget *encima);

}  // namespace interfaz
