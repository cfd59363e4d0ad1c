// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's scene as assistive technology sees it: named for the
// place on show, with one child per thing of the screen (and the corpse while
// it shows), left to right, each pressed as Enter presses it.
#include "../core/momento.h"

#include <QAccessible>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace interfaz {

// What the scene reads from the window that shows it, when asked, and how it
// presses a thing. The game window gives it.
struct EscenaDelJuego {
    std::function<const std::vector<nucleo::CosaEnEscena> &()> cosas;  // the things on show, left to right
    std::function<QString()> lugar;                                    // the place on show: the scene's name
    std::function<QString()> dicho;   // what was last said of the scene: its description
    std::function<int()> enFoco;      // the thing with the focus, a row of cosas(); -1 for none
    std::function<void(int)> pulsar;  // that thing pressed, as Enter presses it
};

// The scene control (the one named "escena") reads what it offers from there
// as long as it lives.
void escenaAccesible(QWidget *escena, EscenaDelJuego lectura);

// The scene's name and its things' names told anew where they changed (a
// reader keeps a name until told so): after another screen, or the corpse
// come or gone, and before anything is heard of them.
void cosasAccesibles(QWidget *escena);

// Tells assistive technology where the focus is: on the thing of the scene
// with the focus, or on the scene itself when none has it.
void focoAccesible(QWidget *escena);

// The factory's part (accesibles.h): the control is the scene; its accessible
// object; an accessible object is the scene's.
bool esEscena(const QObject *control);
QAccessibleInterface *hacerEscenaAccesible(QWidget *escena);
bool esEscenaAccesible(const QAccessibleInterface *i);

}  // namespace interfaz
