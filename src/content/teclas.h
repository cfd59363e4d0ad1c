// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the game window, one table: each key with what the documents
// say it does and the operation of the window that does it. The F1 box and
// the README's table are made from it, and the manual pages and the metainfo
// list the same keys.
#include "../core/mundo.h"

#include <QString>
#include <vector>

namespace teclas {

// A row of a table of keys. A window takes the keys of its rows before any
// of its controls sees them (windows/teclado.h).
template <class Destino>
struct Fila {
    std::vector<int> codigos;  // Qt::Key; none: Qt's own, through the control with the focus
    QString nombre;            // as the game and the Spanish texts name it ("Intro")
    QString enIngles;          // as the English documents name it ("Enter")
    QString hace;              // what it does, in Spanish (the F1 box)
    QString haceEnIngles;      // what it does, in English (the README)
    // Each takes which of the row's keys it is: its place in `codigos`.
    // Whether the game takes the key where it is pressed; none: always.
    bool (Destino::*toma)(int cual) const = nullptr;
    // What a press does: once, however long the key is held.
    void (Destino::*pulsar)(int cual) = nullptr;
    // A key held: its release. Press and release come from any control of
    // the window, with any modifier, and no control sees them.
    void (Destino::*soltar)(int cual) = nullptr;
};

// What the game window's keys do there; the window does each.
class Operaciones {
public:
    // The answers keep Left and Right.
    virtual bool fueraDeLosMensajes(int cual) const = 0;
    // Enter has something to press: a conversation, or the thing or the item
    // with the focus.
    virtual bool hayQuePulsar(int cual) const = 0;

    // The verb in that place of the bar, as a click on its button.
    virtual void elegirVerbo(int cual) = 0;
    // The arrow that way (0 left, 1 right), as a click on it; where there is
    // none (and no conversation hides both), said so.
    virtual void flecha(int cual) = 0;
    // A conversation's next step; else what a click on the thing or the item
    // with the focus does.
    virtual void pulsarEnFoco(int cual) = 0;
    // The half-built sentence dropped; else the conversation played to its
    // end at once; else the menu, where its button shows.
    virtual void dejar(int cual) = 0;
    // The box listing the keys.
    virtual void ayuda(int cual) = 0;
    // A hint, written and told as an answer.
    virtual void pista(int cual) = 0;
    // Every thing's name at its place, until dejarDeVerNombres(); during a
    // conversation, its next step instead.
    virtual void verNombres(int cual) = 0;
    virtual void dejarDeVerNombres(int cual) = 0;

protected:
    ~Operaciones() = default;
};

// A key of the game window.
using Tecla = Fila<Operaciones>;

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

}  // namespace teclas
