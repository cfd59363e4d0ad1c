// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random draws of the refusals and the tall tales.
#include <cstdint>
#include <optional>
#include <random>

namespace nucleo {

// Draws for the answers, reseeded from the clock unless a test fixes the seed.
class Azar {
public:
    // Re-seeds from the time of day before each draw; after fijar() the seed
    // stays the test's.
    void resembrar();
    double uniforme();  // in [0, 1)
    void fijar(uint32_t semilla);
    // One of n rows, drawn anew.
    int sortear(int n);

private:
    std::mt19937 gen_;
    std::optional<uint32_t> fija_;
};

}  // namespace nucleo
