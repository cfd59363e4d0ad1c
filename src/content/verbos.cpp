// SPDX-License-Identifier: GPL-3.0-or-later
// The verb bar.
#include "contenido.h"

namespace contenido {

// Tables keep the hand layout that reads like a table.
// clang-format off
// The eight verbs: word, how the sentence starts, things it names, button, plain and highlighted
// picture, and what joins a two-thing verb's things.
const std::vector<nucleo::Verbo> verbos = {
    {"Mirar", "Mirar ", 1, "verboMirar", "mirar3", "mirar2"},
    {"Hablar", "Hablar con ", 1, "verboHablar", "hablar3", "hablar2"},
    {"Usar", "Usar ", 2, "verboUsar", "usar3", "usar2", " con "},
    {"Coger", "Coger ", 1, "verboCoger", "coger3", "coger2"},
    {"Buscar pruebas", "Buscar Pruebas en ", 1, "verboBuscarPruebas", "buscarpruebas3", "buscarpruebas2"},
    {"Golpear", "Golpear ", 1, "verboGolpear", "golpear3", "golpear2"},
    {"Mentir", "Mentir a ", 1, "verboMentir", "mentir3", "mentir2"},
    {"Eructar", "Eructar en la Cara de ", 1, "verboEructar", "eructar3", "eructar2"},
};

// clang-format on
}  // namespace contenido
