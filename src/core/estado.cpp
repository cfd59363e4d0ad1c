// SPDX-License-Identifier: GPL-3.0-or-later
#include "estado.h"

namespace nucleo {

// Because dar refuses a name already held in any case, the first match buscar finds is the only
// one.
bool Inventario::dar(const QString &nombre) {
    if (tiene(nombre))
        return false;
    nombres_ << nombre;
    return true;
}

// The row returned is the item's position before removal; the items after it move up by one.
int Inventario::quitar(const QString &nombre) {
    const int fila = buscar(nombre);
    if (fila >= 0)
        nombres_.removeAt(fila);
    return fila;
}

int Inventario::buscar(const QString &nombre) const {
    for (int i = 0; i < nombres_.size(); ++i)
        if (nombres_[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace nucleo
