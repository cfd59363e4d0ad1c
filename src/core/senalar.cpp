// SPDX-License-Identifier: GPL-3.0-or-later
#include "senalar.h"

#include <algorithm>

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

namespace {

Nombre nombreEn(const char *nombre, const Caja &k) {
    const float x1 = std::clamp(k.x1, 0.f, kEscenaAncho), x2 = std::clamp(k.x2, 0.f, kEscenaAncho);
    const float y1 = std::clamp(k.y1, 0.f, kEscenaAlto), y2 = std::clamp(k.y2, 0.f, kEscenaAlto);
    return {QString::fromUtf8(nombre), kEscenaLeft + (x1 + x2) / 2, kEscenaTop + (y1 + y2) / 2};
}

}  // namespace

std::vector<Nombre> nombresEn(const Pantalla *pantalla, const Cuerpo *muerto) {
    std::vector<Nombre> r;
    if (pantalla)
        for (const Cosa &c : pantalla->cosas)
            if (c.caja.x1 < kEscenaAncho && c.caja.y1 < kEscenaAlto)  // else out of the pointer's reach
                r.push_back(nombreEn(c.nombre, c.caja));
    if (muerto)
        r.push_back(nombreEn(muerto->nombre, muerto->caja));
    return r;
}

}  // namespace nucleo
