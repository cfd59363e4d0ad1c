// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The things of every screen that the pointer can name.
#include <vector>

namespace senalar {

struct Cosa {
    int pantalla;
    const char *nombre;
    float x1, x2, y1, y2;  // inclusive, twips inside the scene picture
    bool cierra;           // names the sentence's last thing, whatever the verb
};

// In the order they are tried on each screen.
extern const std::vector<Cosa> cosas;

}  // namespace senalar
