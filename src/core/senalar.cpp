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

// The part of a box inside the scene.
Caja enEscena(const Caja &k) {
    return {std::clamp(k.x1, 0.f, kEscenaAncho), std::clamp(k.x2, 0.f, kEscenaAncho),
            std::clamp(k.y1, 0.f, kEscenaAlto), std::clamp(k.y2, 0.f, kEscenaAlto)};
}

Nombre nombreEn(const char *nombre, const Caja &k) {
    const Caja v = enEscena(k);
    return {QString::fromUtf8(nombre), kEscenaLeft + (v.x1 + v.x2) / 2, kEscenaTop + (v.y1 + v.y2) / 2};
}

bool alAlcance(const Caja &k) { return k.x1 < kEscenaAncho && k.y1 < kEscenaAlto; }  // else out of the pointer's reach

bool dentro(const Caja &k, float x, float y) { return x >= k.x1 && x <= k.x2 && y >= k.y1 && y <= k.y2; }

// Where a click inside the box names that thing (the corpse's control, when
// it shows, takes the clicks on its box): the box's middle, else the first
// point of a grid over it, row by row.
bool puntoQueNombra(const Pantalla *p, const Cuerpo *muerto, const QString &nombre, const Caja &k, float &x, float &y) {
    constexpr int kLado = 9;
    for (int i = -1; i < kLado * kLado; ++i) {
        x = i < 0 ? (k.x1 + k.x2) / 2 : k.x1 + (k.x2 - k.x1) * float(i % kLado) / (kLado - 1);
        y = i < 0 ? (k.y1 + k.y2) / 2 : k.y1 + (k.y2 - k.y1) * float(i / kLado) / (kLado - 1);
        if (cosaEn(p, x, y).nombre == nombre && !(muerto && dentro(muerto->caja, x, y)))
            return true;
    }
    return false;
}

}  // namespace

std::vector<Nombre> nombresEn(const Pantalla *pantalla, const Cuerpo *muerto) {
    std::vector<Nombre> r;
    if (pantalla)
        for (const Cosa &c : pantalla->cosas)
            if (alAlcance(c.caja))
                r.push_back(nombreEn(c.nombre, c.caja));
    if (muerto)
        r.push_back(nombreEn(muerto->nombre, muerto->caja));
    return r;
}

std::vector<CosaEnEscena> cosasEnEscena(const Pantalla *pantalla, const Cuerpo *muerto) {
    std::vector<CosaEnEscena> r;
    if (pantalla)
        for (const Cosa &c : pantalla->cosas) {
            CosaEnEscena e{QString::fromUtf8(c.nombre), enEscena(c.caja)};
            if (alAlcance(c.caja) && puntoQueNombra(pantalla, muerto, e.nombre, e.caja, e.x, e.y))
                r.push_back(std::move(e));
        }
    if (muerto) {
        const Caja v = enEscena(muerto->caja);
        r.push_back({QString::fromUtf8(muerto->nombre), v, (v.x1 + v.x2) / 2, (v.y1 + v.y2) / 2, true});
    }
    std::stable_sort(r.begin(), r.end(), [](const CosaEnEscena &a, const CosaEnEscena &b) {
        return a.caja.x1 + a.caja.x2 < b.caja.x1 + b.caja.x2;
    });
    return r;
}

}  // namespace nucleo
