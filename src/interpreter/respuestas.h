// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers for sentences that no exact command covers.
#include <array>
#include <vector>

namespace respuestas {

struct Comodin {
    const char *patron;                // words that must all occur in the sentence
    std::vector<const char *> lineas = {};  // empty for the tall tales
    bool mentira = false;              // answer with one of the three tall tales
};

// The six word patterns, in the order they are tried.
extern const std::vector<Comodin> comodines;
// The three tall tales of "Mentir a", three lines each.
extern const std::array<std::vector<const char *>, 3> mentiras;
// The five refusals.
extern const std::array<const char *, 5> negativas;

}  // namespace respuestas
