// SPDX-License-Identifier: GPL-3.0-or-later
#include "yasta.h"

#include "accesibles.h"

namespace interfaz {

YasTa::YasTa(tk::Entorno &entorno, dibujos::Almacen &almacen) : tk::Ventana(entorno) {
    const dibujos::Controles c = dibujos::construir(dibujos::yasta, this, almacen);
    enhorabuena = c.etiqueta("enhorabuena");
    epilogo = c.etiqueta("epilogo");
    retrato = c.imagen("retrato");
    botonFin = c.boton("botonFin");
    epilogo->setWordWrap(true);
    // The lambda captures this, so it reaches the window's program. The button ends the whole
    // program.
    botonFin->onClick = [this] { this->entorno().terminar(); };
    accesiblesPropios(this);
    centrar();
}

// Both captions are joined by a newline. This is what descripcionAccesible gives.
QString YasTa::texto() const { return enhorabuena->caption() + QLatin1Char('\n') + epilogo->caption(); }

}  // namespace interfaz
