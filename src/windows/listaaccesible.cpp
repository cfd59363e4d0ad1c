// SPDX-License-Identifier: GPL-3.0-or-later
#include "listaaccesible.h"

#include "../toolkit/controles.h"
#include "anunciador.h"
#include "filasaccesibles.h"

#include <QPointer>
#include <QTimer>
#include <utility>

namespace interfaz {

namespace {

// A list box with its items as children. It has the focus itself only while
// none of its items is current; else the current item has it.
class ListaAccesible final : public ConFilas {
public:
    explicit ListaAccesible(tk::Lista *l) : ConFilas(l, QAccessible::List) {
        // Rows that come to hold another text are renamed aloud, once the
        // changes of one action are over (an answer cleared and written line
        // by line): only where they ended is told.
        QAbstractItemModel *m = l->model();
        auto pedir = [this, l] {
            if (std::exchange(pedido_, true))
                return;
            QTimer::singleShot(0, l, [l] {
                if (auto *yo = dynamic_cast<ListaAccesible *>(QAccessible::queryAccessibleInterface(l)))
                    yo->renombrar();
            });
        };
        conexiones_ = {QObject::connect(m, &QAbstractItemModel::rowsInserted, l, pedir),
                       QObject::connect(m, &QAbstractItemModel::rowsRemoved, l, pedir),
                       QObject::connect(m, &QAbstractItemModel::dataChanged, l, pedir),
                       QObject::connect(m, &QAbstractItemModel::modelReset, l, pedir)};
    }
    // Goes as its list goes; the list's model may still change meanwhile.
    ~ListaAccesible() override {
        for (const QMetaObject::Connection &c : conexiones_)
            QObject::disconnect(c);
    }
    tk::Lista *lista() const { return static_cast<tk::Lista *>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = s.focused && lista()->currentRow() < 0;
        return s;
    }
    int childCount() const override { return lista()->count(); }
    QAccessibleInterface *childAt(int x, int y) const override {
        const tk::Lista *l = lista();
        const QModelIndex i = l->indexAt(l->viewport()->mapFromGlobal(QPoint(x, y)));
        return i.isValid() ? child(i.row()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        return lista()->hasFocus() ? child(lista()->currentRow()) : nullptr;
    }
    void renombrar() {
        pedido_ = false;
        renombrarFilas();
    }

protected:
    QAccessibleInterface *hacerFila(int fila) override;

private:
    bool pedido_ = false;  // a renaming is on its way
    std::vector<QMetaObject::Connection> conexiones_;
};

// One item of a list: its text, where the list shows it; chosen when
// selected; with the focus when it is the list's current item and the list
// has the focus. Pressed or toggled, it is clicked.
class ElementoAccesible final : public FilaAccesible<ListaAccesible> {
public:
    using FilaAccesible::FilaAccesible;

    tk::Lista *lista() const { return padre_.lista(); }
    // Its text; in the inventory, described by its place there ("Pistola,
    // en el inventario, 2 de 3"), which a reader reads as the focus comes.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && lista()->objectName() == QLatin1String("inventario") && isValid())
            return Anunciador::dichoDeObjeto(lista()->itemText(fila_), fila_ + 1, lista()->count());
        return t == QAccessible::Name ? lista()->itemText(fila_) : QString();
    }
    QRect rect() const override {
        const tk::Lista *l = lista();
        if (!isValid())
            return {};
        const QRect r = l->visualItemRect(l->item(fila_)) & l->viewport()->rect();
        return QRect(l->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        const tk::Lista *l = lista();
        QAccessible::State s;
        s.invisible = !isValid() || !l->isVisible();
        s.offscreen = !s.invisible && rect().isEmpty();  // scrolled out of sight
        s.selectable = true;
        s.focusable = true;
        s.selected = isValid() && l->item(fila_)->isSelected();
        s.focused = isValid() && l->hasFocus() && l->currentRow() == fila_;
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // What a click on the item does: it is chosen, and the list hears the click.
    void doAction(const QString &accion) override {
        if ((accion != pressAction() && accion != toggleAction()) || !isValid())
            return;
        despues(lista(), [l = QPointer<tk::Lista>(lista()), fila = fila_] {
            if (!l || fila >= l->count())
                return;
            l->setCurrentRow(fila);
            if (l->onClick)
                l->onClick();
        });
    }
};

QAccessibleInterface *ListaAccesible::hacerFila(int fila) { return new ElementoAccesible(*this, fila); }

}  // namespace

QAccessibleInterface *hacerListaAccesible(tk::Lista *lista) { return new ListaAccesible(lista); }

bool esListaAccesible(const QAccessibleInterface *i) { return dynamic_cast<const ListaAccesible *>(i); }

}  // namespace interfaz
