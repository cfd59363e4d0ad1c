// SPDX-License-Identifier: GPL-3.0-or-later
#include "findeljuego.h"

#include "buscar.h"
#include "windows/yasta.h"

using namespace interfaz;

namespace prueba {

// The four controls are found once, as the driver is made, so a window whose layout lacks any of
// them stops the test here with qFatal, and the fields are never null afterwards.
FinDelJuego::FinDelJuego(YasTa &yasta)
    : enhorabuena(buscarControl<tk::Etiqueta>(yasta, "enhorabuena")),
      epilogo(buscarControl<tk::Etiqueta>(yasta, "epilogo")),
      retrato(buscarControl<tk::Imagen>(yasta, "retrato")),
      botonFin(buscarControl<tk::Boton>(yasta, "botonFin")),
      yasta_(yasta) {}

tk::Ventana *FinDelJuego::ventana() const { return &yasta_; }
void FinDelJuego::show() const { yasta_.show(); }
void FinDelJuego::hide() const { yasta_.hide(); }
bool FinDelJuego::isVisible() const { return yasta_.isVisible(); }
// Searched again on each call by the Latin-1 form of the name; an unknown name ends the test
// rather than returning null.
QWidget *FinDelJuego::controlLlamado(const QString &nombre) const {
    return buscarControl<QWidget>(yasta_, nombre.toLatin1().constData());
}
QString FinDelJuego::texto() const { return yasta_.texto(); }

}  // namespace prueba
