// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of the content's coordinates and the sizes that relate them.
// Lengths are in twips, 15 to a pixel of the game window at 100 %, measured
// from one of two corners:
//   - scene twips, from the top left corner of the scene picture: things'
//     boxes, the corpse's box, where a click falls;
//   - window twips, from the top left corner of the game window: the
//     detective's Left and Top, walking bounds, arrivals, name tags.
// A point of the scene lies kEscenaLeft, kEscenaTop further in window twips.

namespace nucleo {

using TwipsEscena = float;   // from the scene picture's top left corner
using TwipsVentana = float;  // from the game window's top left corner

// Where the scene picture stands in the game window, and its size.
constexpr TwipsVentana kEscenaLeft = 120, kEscenaTop = 120;
constexpr TwipsEscena kEscenaAncho = 9075, kEscenaAlto = 4155;

// A screen's background is drawn at this many art pixels (art/svg) and shown
// squeezed to the scene.
constexpr int kFondoAncho = 667, kFondoAlto = 278;
// So an art pixel of a background spans this many scene twips: 13.6 across, 14.95 down.
constexpr float kTwipsPorPixelDeArteX = kEscenaAncho / float(kFondoAncho);
constexpr float kTwipsPorPixelDeArteY = kEscenaAlto / float(kFondoAlto);

}  // namespace nucleo
