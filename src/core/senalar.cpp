// SPDX-License-Identifier: GPL-3.0-or-later
#include "senalar.h"

namespace nucleo {

Hallazgo cosaEn(const Pantalla *pantalla, float x, float y) {
    Hallazgo h;
    if (!pantalla)
        return h;
    for (const Cosa &c : pantalla->cosas) {
        const Caja &k = c.caja;
        if (x < k.x1 || x > k.x2 || y < k.y1 || y > k.y2)
            continue;
        h.nombre = QString::fromUtf8(c.nombre);
        h.cierra = h.cierra || c.cierra;
    }
    return h;
}

}  // namespace nucleo
