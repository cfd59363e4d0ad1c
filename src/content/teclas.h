// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the game window, one table: the F1 box is built from it, and the
// README, the manual pages and the metainfo list the same keys.
#include "../core/mundo.h"

#include <QString>
#include <vector>

namespace teclas {

// A key, or keys that go together, and what it does.
struct Tecla {
    QString nombre;    // as the game and the Spanish texts name it ("Intro")
    QString enIngles;  // as the English documents name it ("Enter")
    QString hace;      // what it does, in Spanish
};

// Keys 1 to 9 at most choose verbs.
constexpr int kTeclasDeVerbo = 9;

// In the order they are listed; the verb keys count the verbs of the bar.
std::vector<Tecla> tabla(const std::vector<nucleo::Verbo> &verbos);

// The F1 box: its title, and its text with every row of the table and how the
// menu and the end window are worked.
extern const char *const titulo;
QString ayuda(const std::vector<nucleo::Verbo> &verbos);

}  // namespace teclas
