// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranque.h"

#include "../assets/construir.h"

#include <malloc.h>

namespace interfaz {

void prepararPrograma() {
    // Each big block (a decoded picture) gets pages of its own, given back to
    // the system when it is freed. Left to itself, glibc raises this bound as
    // big blocks are freed, and then keeps the next ones' pages in its heaps
    // after they go: the game's memory would follow its past, not what it shows.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    dibujos::prepararFuentes();
}

}  // namespace interfaz
