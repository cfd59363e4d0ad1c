// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the game window, one table: each key with what the documents
// say it does and the action of the rules it asks for. The F1 box and
// the README's table are made from it, and the manual pages and the metainfo
// list the same keys.
#include "../core/encargo.h"
#include "../core/mundo.h"

#include <QString>
#include <vector>

namespace contenido {

// A key of the game window: what the documents say it does and the action
// of the rules it asks for. The window takes the keys of the rows with an
// action before any of its controls sees them (windows/teclado.h); the rules
// say what each means where the focus is (nucleo::Partida::queHace).
struct Tecla {
    std::vector<int> codigos;  // Qt::Key; none: Qt's own, through the control with the focus
    QString nombre;            // as the game and the Spanish texts name it ("Intro")
    QString enIngles;          // as the English documents name it ("Enter")
    QString hace;              // what it does, in Spanish (the F1 box)
    QString haceEnIngles;      // what it does, in English (the README)
    // What a press of each key of `codigos` asks for, in their order: once,
    // however long the key is held.
    std::vector<nucleo::Encargo> pulsar = {};
    // A key held: what its release asks for; Nada for a key that is not
    // held. Press and release come from any control of the window, with any
    // modifier, and no control sees them.
    nucleo::Mandato soltar = nucleo::Mandato::Nada;
};

// Keys 1 to 9 at most choose verbs.
constexpr int kTeclasDeVerbo = 9;

// In the order they are listed; the verb keys are those of the verbs of the bar.
std::vector<Tecla> tabla(const std::vector<nucleo::Verbo> &verbos);

// The F1 box: its title, and its text with every row of the table and how the
// menu and the end window are worked.
extern const char *const titulo;
QString ayuda(const std::vector<nucleo::Verbo> &verbos);

// The README's table of keys, in Markdown (tools/volcar-teclas.cpp prints it).
QString tablaDelReadme(const std::vector<nucleo::Verbo> &verbos);

}  // namespace contenido
