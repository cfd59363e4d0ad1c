// SPDX-License-Identifier: GPL-3.0-or-later
#include "senalar.h"

#include <algorithm>
#include <iterator>

namespace nucleo {

// A null screen gives an empty result. Every box holding the point is visited in table order, so
// the last one's name stays while cierra collects any of them; with boxes A then B over the point,
// the name is B and cierra is true if either closes.
Hallazgo cosaEn(const Pantalla *pantalla, TwipsEscena x, TwipsEscena y) {
    Hallazgo h;
    if (!pantalla)
        return h;
    for (const Cosa &c : pantalla->cosas) {
        if (!c.caja.contiene(x, y))
            continue;
        h.nombre = QString::fromUtf8(c.nombre);
        h.cierra = h.cierra || c.cierra;
    }
    return h;
}

namespace {

// The part of a box inside the scene.
Caja enEscena(const Caja &k) {
    // Each edge is clamped to the scene, so a box running past the right edge is cut at
    // kEscenaAncho.
    return {std::clamp(k.izquierda, TwipsEscena(0), kEscenaAncho), std::clamp(k.derecha, TwipsEscena(0), kEscenaAncho),
            std::clamp(k.arriba, TwipsEscena(0), kEscenaAlto), std::clamp(k.abajo, TwipsEscena(0), kEscenaAlto)};
}

Nombre nombreEn(const char *nombre, const Caja &k) {
    const Caja v = enEscena(k);
    // The name sits at the centre of the visible part, turned into window coordinates.
    const PuntoVentana centro = aVentana({(v.izquierda + v.derecha) / 2, (v.arriba + v.abajo) / 2});
    return {QString::fromUtf8(nombre), centro.x, centro.y};
}

// Else out of the pointer's reach.
bool alAlcance(const Caja &k) { return k.izquierda < kEscenaAncho && k.arriba < kEscenaAlto; }

// Some row of the screen that enters another names the thing: a door, a path.
bool esSalida(const Pantalla &p, const QString &nombre) {
    // Padding both sides with spaces makes this a whole-word match: "PUERTA" does not match inside
    // "PUERTAS". Only the name is upper-cased, so the keys match only as they are stored.
    const QString palabra = u' ' + nombre.toUpper() + u' ';
    for (const Orden &o : p.ordenes)
        if (o.pantalla)
            for (const char *clave : o.claves)
                if ((u' ' + QString::fromUtf8(clave) + u' ').contains(palabra))
                    return true;
    return false;
}

// Along one axis of the scene, the boxes' edges and a point between each two.
std::vector<TwipsEscena> puntos(std::vector<TwipsEscena> bordes, TwipsEscena largo) {
    // Adding 0 and largo puts the scene's own edges in the list. Example: edges {300, 100, 300}
    // with largo 1000 become {0, 100, 300, 1000}, then points {0, 50, 100, 200, 300, 650, 1000}.
    bordes.push_back(0);
    bordes.push_back(largo);
    for (TwipsEscena &b : bordes)
        b = std::clamp(b, TwipsEscena(0), largo);
    std::sort(bordes.begin(), bordes.end());
    bordes.erase(std::unique(bordes.begin(), bordes.end()), bordes.end());
    std::vector<TwipsEscena> r;
    for (size_t i = 0; i < bordes.size(); ++i) {
        if (i > 0)
            r.push_back((bordes[i - 1] + bordes[i]) / 2);
        r.push_back(bordes[i]);
    }
    return r;
}

// Where a click inside the box names that thing (the corpse's control, when
// it shows, takes the clicks on its box): the box's middle, else the first of
// the scene's distinct places inside it that does.
bool puntoQueNombra(const Pantalla *p, const Cuerpo *muerto, const QString &nombre, const Caja &k, TwipsEscena &x,
                    TwipsEscena &y) {
    // A point names the thing only if cosaEn gives that name and the corpse's box does not cover
    // the point.
    auto nombra = [&](TwipsEscena px, TwipsEscena py) {
        return cosaEn(p, px, py).nombre == nombre && !(muerto && muerto->caja.contiene(px, py));
    };
    x = (k.izquierda + k.derecha) / 2;
    y = (k.arriba + k.abajo) / 2;
    if (nombra(x, y))
        return true;
    // This fallback walks the whole grid but keeps only points inside this box, taking the first
    // one that still names the thing.
    for (const Sitio &s : sitiosDistintos(*p, muerto))
        if (k.contiene(s.x, s.y) && nombra(s.x, s.y)) {
            x = s.x;
            y = s.y;
            return true;
        }
    return false;
}

}  // namespace

// A box starting at or past the right or bottom edge is dropped. The corpse is always added last.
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

std::vector<Sitio> sitiosDistintos(const Pantalla &pantalla, const Cuerpo *muerto) {
    std::vector<TwipsEscena> xs, ys;
    auto bordes = [&](const Caja &k) {
        xs.insert(xs.end(), {k.izquierda, k.derecha});
        ys.insert(ys.end(), {k.arriba, k.abajo});
    };
    for (const Cosa &c : pantalla.cosas)
        bordes(c.caja);
    if (muerto)
        bordes(muerto->caja);
    // The grid is every x point paired with every y point, so its size is the product of the two
    // counts.
    const std::vector<TwipsEscena> enX = puntos(xs, kEscenaAncho), enY = puntos(ys, kEscenaAlto);
    std::vector<Sitio> r;
    r.reserve(enX.size() * enY.size());
    for (TwipsEscena x : enX)
        std::transform(enY.begin(), enY.end(), std::back_inserter(r), [x](TwipsEscena y) { return Sitio{x, y}; });
    return r;
}

std::vector<CosaEnEscena> cosasEnEscena(const Pantalla *pantalla, const Cuerpo *muerto) {
    std::vector<CosaEnEscena> r;
    if (pantalla)
        for (const Cosa &c : pantalla->cosas) {
            CosaEnEscena e{QString::fromUtf8(c.nombre), enEscena(c.caja)};
            e.salida = esSalida(*pantalla, e.nombre);
            // A thing is kept only if some point names it; one covered wholly by later boxes or by
            // the corpse is left out.
            if (alAlcance(c.caja) && puntoQueNombra(pantalla, muerto, e.nombre, e.caja, e.x, e.y))
                r.push_back(std::move(e));
        }
    if (muerto) {
        // The corpse's point is the middle of its clamped box, taken without a test because its
        // control takes the clicks on its box.
        const Caja v = enEscena(muerto->caja);
        r.push_back(
            {QString::fromUtf8(muerto->nombre), v, (v.izquierda + v.derecha) / 2, (v.arriba + v.abajo) / 2, true});
    }
    // Comparing izquierda+derecha compares twice the middle, with no division. The sort is stable,
    // so equal middles keep table order, with the corpse last.
    std::stable_sort(r.begin(), r.end(), [](const CosaEnEscena &a, const CosaEnEscena &b) {
        return a.caja.izquierda + a.caja.derecha < b.caja.izquierda + b.caja.derecha;
    });
    return r;
}

}  // namespace nucleo
