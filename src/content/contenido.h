// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game's world: its screens, commands, verbs, conversations and answers.
#include "../core/mundo.h"

namespace contenido {

// The whole world, built on first use.
const nucleo::Mundo &mundo();

// Screens 1..11, in order: pantallas[n - 1] is screen n.
extern const std::vector<nucleo::Pantalla> pantallas;
// Commands understood on every screen, tried before the screen's own.
extern const std::vector<nucleo::Orden> globales;
// The verb bar, in the order its buttons are restored.
extern const std::vector<nucleo::Verbo> verbos;
// The four conversations.
extern const std::vector<nucleo::Charla> charlas;
// Word-match answers, in the order they are tried.
extern const std::vector<nucleo::Comodin> comodines;
// The three tall tales of "Mentir a", three lines each.
extern const std::vector<std::vector<const char *>> mentiras;
// The five refusals.
extern const std::vector<const char *> negativas;
// What hints are made of.
extern const nucleo::TextosDePista pistas;

}  // namespace contenido
