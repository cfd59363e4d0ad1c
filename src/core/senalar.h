// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointing: which thing of a screen lies at a point of the scene.
#include "momento.h"
#include "mundo.h"

#include <QString>

namespace nucleo {

// What lies under a point of the scene.
struct Hallazgo {
    QString nombre;       // empty over bare ground
    bool cierra = false;  // a thing that completes the sentence was hit
};

// Where boxes overlap the later one names the thing; any of
// them may close the sentence.
Hallazgo cosaEn(const Pantalla *pantalla, TwipsEscena x, TwipsEscena y);

// Every thing of a screen the pointer can name, and the corpse when given:
// each name at the centre of the part of its box inside the scene.
std::vector<Nombre> nombresEn(const Pantalla *pantalla, const Cuerpo *muerto);

// A point of the scene.
using Sitio = PuntoEscena;

// Every distinct place of the scene for the pointer: along each axis, the
// edges of the screen's boxes (and the corpse's, when given) and a point
// between each two. A click anywhere names what one of these points names.
std::vector<Sitio> sitiosDistintos(const Pantalla &pantalla, const Cuerpo *muerto);

// The things of a screen the pointer can name, and the corpse when given, left
// to right by the middle of the part of each box inside the scene. Each comes
// with a point where a click names it: that middle, unless a later box covers
// it there. A thing no click can name is left out.
std::vector<CosaEnEscena> cosasEnEscena(const Pantalla *pantalla, const Cuerpo *muerto);

}  // namespace nucleo
