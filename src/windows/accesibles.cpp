// SPDX-License-Identifier: GPL-3.0-or-later
#include "accesibles.h"

#include "../toolkit/controles.h"
#include "../toolkit/programa.h"
#include "listaaccesible.h"

#include <QPointer>

namespace interfaz {

namespace {

// A picture of the game window. One that takes clicks is a button, pressed by
// its press action as by a click.
class ImagenAccesible final : public QAccessibleWidget {
public:
    explicit ImagenAccesible(tk::Imagen *w) : QAccessibleWidget(w) {}
    tk::Imagen *imagen() const { return static_cast<tk::Imagen *>(widget()); }
    bool pulsable() const { return bool(imagen()->onClick); }

    QAccessible::Role role() const override { return pulsable() ? QAccessible::Button : QAccessibleWidget::role(); }
    QStringList actionNames() const override {
        QStringList r = QAccessibleWidget::actionNames();
        if (pulsable() && imagen()->isVisible())
            r.prepend(pressAction());
        return r;
    }
    void doAction(const QString &accion) override {
        if (accion != pressAction() || !pulsable() || !imagen()->isVisible()) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        despues(imagen(), [w = QPointer<tk::Imagen>(imagen())] {
            if (w && w->isVisible() && w->onClick)
                w->onClick();
        });
    }
};

// A window of the game, with what it says as it opens read with its name.
class VentanaAccesible final : public QAccessibleWidget {
public:
    explicit VentanaAccesible(tk::Ventana *v) : QAccessibleWidget(v) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            const QString dicho = static_cast<tk::Ventana *>(widget())->descripcionAccesible();
            if (!dicho.isEmpty())
                return dicho;
        }
        return QAccessibleWidget::text(t);
    }
};

// The scene first: it is a picture too.
QAccessibleInterface *fabrica(const QString &, QObject *o) {
    if (esEscena(o))
        return hacerEscenaAccesible(static_cast<QWidget *>(o));
    if (auto *imagen = dynamic_cast<tk::Imagen *>(o))
        return new ImagenAccesible(imagen);
    if (auto *lista = dynamic_cast<tk::Lista *>(o))
        return hacerListaAccesible(lista);
    if (auto *ventana = dynamic_cast<tk::Ventana *>(o))
        return new VentanaAccesible(ventana);
    return nullptr;
}

// The interface is the one the factory makes for that control (or the
// factory makes none for it).
bool propio(QObject *o, QAccessibleInterface *i) {
    if (esEscena(o))
        return esEscenaAccesible(i);
    if (dynamic_cast<tk::Imagen *>(o))
        return dynamic_cast<ImagenAccesible *>(i) != nullptr;
    if (dynamic_cast<tk::Lista *>(o))
        return esListaAccesible(i);
    if (dynamic_cast<tk::Ventana *>(o))
        return dynamic_cast<VentanaAccesible *>(i) != nullptr;
    return true;
}

}  // namespace

void accesiblesPropios(QWidget *ventana) {
    if (!QAccessible::isActive())
        return;  // nothing was asked yet: each is made as said when first asked
    QList<QWidget *> todos = ventana->findChildren<QWidget *>();
    todos.prepend(ventana);
    for (QWidget *w : todos)
        if (QAccessibleInterface *hecho = QAccessible::queryAccessibleInterface(w); hecho && !propio(w, hecho))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hecho));
}

// Qt installs a factory once, however often it is asked.
void instalarAccesibles() { QAccessible::installFactory(fabrica); }

}  // namespace interfaz
