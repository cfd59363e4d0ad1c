// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command script: what the game understands, screen by screen.
#include <array>
#include <vector>

namespace guion {

// A row's extra condition: the flag of the game window that must be true.
enum class Si { Siempre, CogerAlgodon, HabladoJefe, HabladoCornudo };

enum class Efecto {
    Ninguno,
    Entrar,      // enter place `pantalla` first (clears the list), then write the lines
    Dar,         // write the lines, then give `dar`
    Cambiar,     // write the lines, then take `quitar` and give `dar`
    CogerPapel,  // write the lines, set CogerAlgodon, then give `dar`
    Charla,      // start conversation `charla`; no lines of its own
    Ganar,       // clear the list and open the end window
    Blanco,      // clear, white text, then the lines
};

enum class Charla { Ninguna, Negro, Miguel, Jefe, Cornudo };

struct Orden {
    std::vector<const char *> claves;  // one or two keys, upper case
    Si condicion = Si::Siempre;
    std::vector<const char *> lineas = {};
    Efecto efecto = Efecto::Ninguno;
    int pantalla = 0;                  // Entrar
    const char *dar = nullptr;         // Dar, Cambiar, CogerPapel
    const char *quitar = nullptr;      // Cambiar
    Charla charla = Charla::Ninguna;   // Charla
    bool conMuerto = false;            // Entrar: also show the corpse
};

// Tested first, on every screen.
extern const std::vector<Orden> globales;
// Indexed by screen number 1..11 (0 unused).
extern const std::array<std::vector<Orden>, 12> porPantalla;

}  // namespace guion
