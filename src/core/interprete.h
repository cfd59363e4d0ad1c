// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpreter: a finished sentence in, an answer out. The commands of
// every screen first, then the current screen's, then the word-match answers,
// and otherwise a refusal. Exactly one answer per sentence.
#include "azar.h"
#include "estado.h"
#include "mundo.h"

#include <QString>
#include <vector>

namespace nucleo {

// What a sentence gets: the lines to write and what happens.
struct Respuesta {
    // A row of the command script, or nullptr for a word-match answer or a refusal.
    const Orden *orden = nullptr;
    // The conversation the row starts, found by the name it gives.
    const Charla *charla = nullptr;
    // What to write: the row's lines, or the chosen answer's.
    std::vector<const char *> lineas;
};

// The row of the command script that answers a sentence where the game
// stands: the commands of every screen first, then the screen's; the first
// whose key is the sentence in capitals and whose story flag is set. nullptr
// when none does.
const Orden *ordenPara(const Mundo &mundo, const QString &frase, const Estado &estado);

// The conversation of that name; nullptr when none has it.
const Charla *charlaLlamada(const Mundo &mundo, const char *nombre);

// The conversation a sentence starts on the screens where a row answers it so:
// the one named by the first row, the commands of every screen first, whose
// key is the sentence in capitals and that starts one; nullptr when none does.
// For those who look at a game from outside (tests); play asks ordenPara().
const Charla *charlaPara(const Mundo &mundo, const QString &frase);

// Finds the answer to a finished sentence.
class Interprete {
public:
    Interprete(const Mundo &mundo, Azar &azar) : mundo_(mundo), azar_(azar) {}
    Respuesta responder(const QString &frase, const Estado &estado) const;
    // Every word of the pattern somewhere in the sentence, ignoring case. A
    // word keeps the blank that ends it, so "HABLAR CON" looks for "HABLAR " and "CON".
    static bool contienePalabras(QString patron, QString frase);

private:
    const Mundo &mundo_;
    Azar &azar_;
};

}  // namespace nucleo
