// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a key of the game window asks of the game, and what the rules answer
// the window is to do about it (Partida::queHace): one list of actions, each
// with its argument where it has one.
#include "paseo.h"

namespace nucleo {

enum class Mandato {
    Nada,                  // taken, and nothing to do
    Verbo,                 // the verb of row `fila`, as a click on its button
    Flecha,                // the arrow on side `lado`, as a click on it
    SinSalida,             // no arrow on side `lado`: said briefly
    Pulsar,                // Enter: a press on what has the focus
    PulsarCosa,            // a click at thing `fila` of the scene (a row of Partida::cosas())
    PulsarObjeto,          // a click on the inventory's ringed item
    Continuar,             // the conversation's next step
    Dejar,                 // Escape
    DeshacerFrase,         // the half-built sentence dropped
    TerminarConversacion,  // the conversation played to its end at once
    Menu,                  // the main menu over the game
    Teclas,                // the box listing the keys
    Pista,                 // a hint, written and told as an answer
    VerNombres,            // every thing's name at its place, until DejarDeVerNombres
    DejarDeVerNombres,
};

// An action with its argument.
struct Encargo {
    Mandato mandato = Mandato::Nada;
    int fila = -1;              // Verbo: row of the verb table; PulsarCosa: row of the things
    Lado lado = Lado::Derecha;  // Flecha, SinSalida
};

// Where the game window's keyboard focus is, as the window tells it.
struct EnFoco {
    enum class Donde {
        Escena,      // on thing `cosa` of the scene (-1: none)
        Objeto,      // on the inventory, an item ringed
        Mensajes,    // on the answers, which keep Left and Right
        OtroControl  // anywhere else
    };
    Donde donde = Donde::OtroControl;
    int cosa = -1;
};

}  // namespace nucleo
