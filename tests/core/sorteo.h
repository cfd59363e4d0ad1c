// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's draw of one row out of n, rebuilt on its own generator, so a
// test can tell which refusal or tall tale a fixed seed brings.
#include "apoyo/texto.h"

#include <cstdint>
#include <random>
#include <vector>

namespace prueba {

// Successive draws from one seed, as the game makes them.
class Sorteo {
public:
    explicit Sorteo(uint32_t semilla) : gen_(semilla) {}
    int fila(int n) { return int(std::uniform_real_distribution<double>(0.0, 1.0)(gen_) * n); }

private:
    std::mt19937 gen_;
};

// A seed whose first draw out of n gives row `fila`.
inline uint32_t semillaPara(int fila, int n) {
    for (uint32_t s = 1;; ++s)
        if (Sorteo(s).fila(n) == fila)
            return s;
}

}  // namespace prueba
