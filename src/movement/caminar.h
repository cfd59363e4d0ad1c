// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the detective can walk on each screen.

namespace caminar {

struct Limites {
    float izquierda = 0, derecha = 0;  // bounds of the sprite's Left, twips
};

// Walking bounds of screens 1..11 (index 0 unused).
extern const Limites limites[12];

}  // namespace caminar
