// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four conversations, as data: numbered steps, one speaker each.
#include <vector>

namespace charlas {

enum class Habla { Detective, Otro };  // white / red

struct Paso {
    Habla quien;
    std::vector<const char *> lineas;  // one to four list lines
    const char *objeto = nullptr;      // item given after the lines
};

// What the last step changes besides handing the controls back.
enum class Final {
    Nada,
    HabladoJefe,     // the boss has heard the evidence
    HabladoCornudo,  // the shop's talk is over (its right arrow stays hidden)
};

struct Guion {
    const char *clave;        // the sentence that keeps it running
    std::vector<Paso> pasos;  // steps 1..n-1; step n (the end) is implicit
    Final fin = Final::Nada;
};

extern const Guion negro;    // "Hablar con Negro"
extern const Guion miguel;   // "Hablar con D. Miguel"
extern const Guion jefe;     // "Usar Papel y sangre con Jefe"
extern const Guion cornudo;  // "Hablar con Cornudo"

}  // namespace charlas
