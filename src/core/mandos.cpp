// SPDX-License-Identifier: GPL-3.0-or-later
#include "mandos.h"

namespace nucleo {

// Every call is passed on, changed or not. The value is recorded for visible().
void Mandos::mostrar(Mando m, bool visible) {
    visibles_[size_t(m)] = visible;
    vista_.mostrar(m, visible);
}

// A timer already on keeps its period: nothing to tell.
void Mandos::encender(Reloj r, bool encendido) {
    if (relojes_[size_t(r)] == encendido)
        return;
    relojes_[size_t(r)] = encendido;
    vista_.reloj(r, encendido);
}

void Mandos::detective(TwipsVentana left, TwipsVentana top) {
    // detective_ is empty until the first call, so the first place is always passed on.
    if (detective_ && detective_->first == left && detective_->second == top)
        return;
    detective_ = {left, top};
    vista_.detective(left, top);
}

// Likewise, the first read-out is always passed on, because lectura_ starts empty.
void Mandos::lectura(TwipsVentana left) {
    if (lectura_ == left)
        return;
    lectura_ = left;
    vista_.lectura(left);
}

}  // namespace nucleo
