// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's own accessible objects share: raising an event, a press
// done once the call that asked for it is answered, and children that stand
// for rows (the scene's things, a list's items).
#include <QAccessibleWidget>
#include <functional>
#include <vector>

namespace interfaz {

// An event of the game's own about a control of a window, to whatever
// listens, the program's test listener included (tk::Entorno).
void avisar(QWidget *control, QAccessibleEvent &e);

// A press from assistive technology comes in the middle of its call: what it
// does (a modal window may open) waits for the call to be answered.
void despues(QObject *contexto, std::function<void()> f);

// A control whose children stand for rows, each made once, when first asked
// for, and the name and description each was last known by. A reader keeps
// them until told they changed, so a row that comes to stand for something
// else is renamed and described anew aloud.
class ConFilas : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ConFilas(const ConFilas &) = delete;
    ConFilas &operator=(const ConFilas &) = delete;
    ~ConFilas() override;

    // A child stands for a row, whatever the row holds now.
    QAccessibleInterface *child(int i) const override;
    int indexOfChild(const QAccessibleInterface *c) const override;

protected:
    // Row i's child, made the first time it is asked for.
    virtual QAccessibleInterface *hacerFila(int fila) = 0;
    // Each row already made that stands now for something of another name
    // or description renamed or described anew aloud.
    void renombrarFilas();

private:
    mutable std::vector<QAccessible::Id> ids_;
    mutable std::vector<QString> dichos_, descritos_;
};

// A child that stands for a row of its parent: no children of its own, valid
// while the parent has that row, with the actions of its kind.
template <class Padre>
class FilaAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    FilaAccesible(Padre &padre, int fila) : padre_(padre), fila_(fila) {}

    bool isValid() const override { return fila_ < padre_.childCount(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return &padre_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

protected:
    Padre &padre_;
    int fila_;
};

}  // namespace interfaz
