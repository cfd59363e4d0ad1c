// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's list boxes as assistive technology sees them: one child per
// item, each pressed or toggled as a click on it.
#include <QAccessible>

namespace tk {
class Lista;
}

namespace interfaz {

// The factory's part (accesibles.h): a list's accessible object; an accessible
// object is a list's.
QAccessibleInterface *hacerListaAccesible(tk::Lista *lista);
bool esListaAccesible(const QAccessibleInterface *i);

}  // namespace interfaz
