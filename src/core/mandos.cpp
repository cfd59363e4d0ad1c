// SPDX-License-Identifier: GPL-3.0-or-later
#include "mandos.h"

namespace nucleo {

void Mandos::mostrar(Mando m, bool visible) {
    visibles_[size_t(m)] = visible;
    vista_.mostrar(m, visible);
}

// Always passed on: the window's timer keeps its period when it is on already.
void Mandos::encender(Reloj r, bool encendido) {
    relojes_[size_t(r)] = encendido;
    vista_.reloj(r, encendido);
}

}  // namespace nucleo
