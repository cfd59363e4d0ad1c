// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls the rules show and hide and the timers they switch, kept here
// so that the rules can ask about them, and passed on to the window.
#include "vista.h"

#include <array>

namespace nucleo {

constexpr int kMandos = int(Mando::Detective) + 1;

// What the window shows and which timers run, as the rules last set them.
class Mandos {
public:
    explicit Mandos(Vista &vista) : vista_(vista) {}
    void mostrar(Mando m, bool visible);
    bool visible(Mando m) const { return visibles_[size_t(m)]; }
    // Switching on a timer that is already on leaves its period running.
    void encender(Reloj r, bool encendido);
    bool encendido(Reloj r) const { return relojes_[size_t(r)]; }
    Vista &vista() { return vista_; }

private:
    Vista &vista_;
    std::array<bool, kMandos> visibles_{};
    std::array<bool, kRelojes> relojes_{};
};

}  // namespace nucleo
