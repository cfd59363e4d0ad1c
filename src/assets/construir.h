// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a window's controls from its layout table.
#include "../toolkit/controles.h"
#include "../toolkit/programa.h"
#include "disenos.h"

#include <QHash>

namespace dibujos {

class Almacen;

// The controls of one built window, found by their layout names.
class Controles {
public:
    QWidget *control(const char *nombre) const;
    tk::Imagen *imagen(const char *nombre) const;
    tk::Etiqueta *etiqueta(const char *nombre) const;
    tk::Lista *lista(const char *nombre) const;
    tk::Boton *boton(const char *nombre) const;

private:
    friend Controles construir(const DisenoDeVentana &, tk::Ventana *, dibujos::Almacen &);
    QHash<QString, QWidget *> porNombre_;
};

// Creates every control of the layout inside the window, in stacking order,
// gives them their pictures from the store and their texts from the content
// (contenido::letreros, by name) and sets the window's frame, title, colours
// and tab order.
Controles construir(const DisenoDeVentana &d, tk::Ventana *w, dibujos::Almacen &almacen);

// The font of a layout entry, with our stand-ins for the classic faces.
QFont fuente(const Fuente &f);

// The toolkit's default user-interface font; main() and the tests install it.
void prepararFuentes();

}  // namespace dibujos
