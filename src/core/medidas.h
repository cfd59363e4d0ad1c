// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the content's places are measured from, and the sizes that relate
// them. Lengths are twips of the floor's units (unidades.h), from one of two
// corners:
//   - scene twips, from the top left corner of the scene picture: things'
//     boxes, the corpse's box, where a click falls;
//   - window twips, from the top left corner of the game window: the
//     detective's Left and Top, walking bounds, arrivals, name tags, the
//     controls' places and sizes.
// A point of the scene lies kEscenaLeft, kEscenaTop further in window twips
// (aVentana, aEscena). Pixels are the toolkit's (tk::aPixeles, tk::enPixeles).
#include "../unidades/unidades.h"

namespace nucleo {

// The rules name the floor's units as their own.
using unidades::CajaVentana;
using unidades::PuntoVentana;
using unidades::TamanoVentana;
using unidades::Twips;
using unidades::TwipsVentana;

struct DesdeLaEscena;
using TwipsEscena = Twips<DesdeLaEscena>;  // from the scene picture's top left corner
using PuntoEscena = unidades::Punto<DesdeLaEscena>;
using Caja = unidades::CajaDe<DesdeLaEscena>;  // inside the scene picture: things, the corpse

// Where the scene picture stands in the game window, and its size.
constexpr TwipsVentana kEscenaLeft = 120, kEscenaTop = 120;
constexpr TwipsEscena kEscenaAncho = 9075, kEscenaAlto = 4155;

// The one way between the two corners: by where the scene stands.
constexpr PuntoVentana aVentana(PuntoEscena p) {
    return {kEscenaLeft + TwipsVentana(float(p.x)), kEscenaTop + TwipsVentana(float(p.y))};
}
constexpr PuntoEscena aEscena(PuntoVentana p) {
    return {TwipsEscena(float(p.x - kEscenaLeft)), TwipsEscena(float(p.y - kEscenaTop))};
}
// A box of the scene, where it stands in the window.
constexpr CajaVentana cajaEnLaVentana(const Caja &c) {
    const PuntoVentana a = aVentana(PuntoEscena{c.izquierda, c.arriba}), b = aVentana(PuntoEscena{c.derecha, c.abajo});
    return {a.x, b.x, a.y, b.y};
}

// A screen's background is drawn at this many art pixels (art/svg) and shown
// squeezed to the scene.
constexpr int kFondoAncho = 667, kFondoAlto = 278;
// So an art pixel of a background spans this many scene twips: 13.6 across, 14.95 down.
constexpr float kTwipsPorPixelDeArteX = float(kEscenaAncho) / float(kFondoAncho);
constexpr float kTwipsPorPixelDeArteY = float(kEscenaAlto) / float(kFondoAlto);

}  // namespace nucleo
