// SPDX-License-Identifier: GPL-3.0-or-later
#include "filasaccesibles.h"

#include "../toolkit/programa.h"

#include <utility>

namespace interfaz {

// The same event goes to the listener of the control's window, when that window is a tk::Ventana
// that has one, and then to Qt's own dispatch.
void avisar(QWidget *control, QAccessibleEvent &e) {
    if (const auto *ventana = dynamic_cast<const tk::Ventana *>(control->window()))
        if (const auto &oyente = ventana->entorno().oyenteAccesible())
            oyente(&e);
    // Qt's dispatch is reached only while assistive technology is active; the window's listener
    // hears the event either way.
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&e);
}

// Queued on contexto, so f runs from the event loop after the current call returns; if contexto is
// gone by then, it does not run.
void despues(QObject *contexto, std::function<void()> f) {
    QMetaObject::invokeMethod(contexto, std::move(f), Qt::QueuedConnection);
}

ConFilas::~ConFilas() {
    // Each row's interface was registered in child(); deleting it by id unregisters and frees it
    // along with its parent.
    for (QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *ConFilas::child(int i) const {
    if (i < 0 || i >= childCount())
        return nullptr;
    // Rows are made in order, so asking for row 3 first also makes rows 0 to 2, and ids_[i] is
    // always row i; the name and description taken here are what renombrarFilas compares against.
    while (int(ids_.size()) <= i) {
        QAccessibleInterface *c = const_cast<ConFilas *>(this)->hacerFila(int(ids_.size()));
        ids_.push_back(QAccessible::registerAccessibleInterface(c));
        dichos_.push_back(c->text(QAccessible::Name));
        descritos_.push_back(c->text(QAccessible::Description));
    }
    return QAccessible::accessibleInterface(ids_[size_t(i)]);
}

int ConFilas::indexOfChild(const QAccessibleInterface *c) const {
    const int n = childCount();
    // Made rows at or past the current childCount are not counted, so such an interface gets -1.
    for (size_t i = 0; i < ids_.size() && int(i) < n; ++i)
        if (QAccessible::accessibleInterface(ids_[i]) == c)
            return int(i);
    return -1;
}

void ConFilas::renombrarFilas() {
    const int n = childCount();
    // Rows never made are never announced, and made rows beyond the current count are skipped.
    for (size_t i = 0; i < ids_.size() && int(i) < n; ++i) {
        QAccessibleInterface *c = QAccessible::accessibleInterface(ids_[i]);
        // Both known anew before either is told: whoever hears may ask for more rows.
        const QString nombre = c->text(QAccessible::Name), descripcion = c->text(QAccessible::Description);
        const bool renombrada = nombre != dichos_[i], descrita = descripcion != descritos_[i];
        dichos_[i] = nombre;
        descritos_[i] = descripcion;
        // Example: row 1 going from "Puerta" to "Arbol" raises NameChanged and then
        // DescriptionChanged on the row, in that order.
        for (const auto &[cambio, evento] :
             {std::pair{renombrada, QAccessible::NameChanged}, std::pair{descrita, QAccessible::DescriptionChanged}}) {
            if (!cambio)
                continue;
            QAccessibleEvent e(c, evento);
            avisar(widget(), e);
        }
    }
}

}  // namespace interfaz
