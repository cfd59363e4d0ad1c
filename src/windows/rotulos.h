// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What can be clicked, shown while Space is held: every thing's name at its
// place, in the look of the name tag that names what is under the pointer.
#include "../core/momento.h"
#include "../toolkit/controles.h"

#include <vector>

namespace interfaz {

// The names on show and the name tag, over a window's scene. One label per
// name (named "rotulo"), centred on its place and kept inside the scene,
// above everything the scene shows and deaf to the mouse. While any name
// shows, the tag waits hidden; it comes back as the rules last placed it.
class Rotulos {
public:
    // Labels made in the tag's window, in the tag's look, as they are needed.
    explicit Rotulos(tk::Etiqueta *etiqueta);

    // The names the rules put on show (Momento::nombres); empty for none.
    void poner(const std::vector<nucleo::Nombre> &lista);
    // The tag as the rules place it (Momento::muestra).
    void muestra(const nucleo::Muestra &m);

private:
    tk::Etiqueta *etiqueta_;
    std::vector<tk::Etiqueta *> etiquetas_;
    bool conNombres_ = false;       // the names on show, the tag waiting
    bool etiquetaVisible_ = false;  // the tag's own visibility meanwhile
};

}  // namespace interfaz
