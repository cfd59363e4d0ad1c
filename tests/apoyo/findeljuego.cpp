// SPDX-License-Identifier: GPL-3.0-or-later
#include "findeljuego.h"

#include "windows/yasta.h"

using namespace interfaz;

namespace prueba {

namespace {
// By the layout's name; a test cannot go on without it.
template <class T>
T *buscar(YasTa &fin, const char *nombre) {
    T *c = fin.findChild<T *>(QLatin1String(nombre));
    if (!c)
        qFatal("the end window has no control \"%s\"", nombre);
    return c;
}
}  // namespace

FinDelJuego::FinDelJuego(YasTa &yasta)
    : enhorabuena(buscar<tk::Etiqueta>(yasta, "enhorabuena")),
      epilogo(buscar<tk::Etiqueta>(yasta, "epilogo")),
      retrato(buscar<tk::Imagen>(yasta, "retrato")),
      botonFin(buscar<tk::Boton>(yasta, "botonFin")),
      yasta_(yasta) {}

tk::Ventana *FinDelJuego::ventana() const { return &yasta_; }
void FinDelJuego::show() const { yasta_.show(); }
void FinDelJuego::hide() const { yasta_.hide(); }
bool FinDelJuego::isVisible() const { return yasta_.isVisible(); }
QString FinDelJuego::texto() const { return yasta_.texto(); }

}  // namespace prueba
