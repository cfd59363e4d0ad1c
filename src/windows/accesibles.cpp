// SPDX-License-Identifier: GPL-3.0-or-later
#include "escenaaccesible.h"

#include "juego.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace {

// What a child of the scene stands for: its name and its box in scene pixels.
struct Pieza {
    QString nombre;
    QRect caja;
};

// The things on show, read from the game's rules when asked.
std::vector<Pieza> piezas(Juego &j) {
    std::vector<Pieza> r;
    const QRect escena = j.escena->rect();
    for (const nucleo::CosaEnEscena &c : j.partida().cosas()) {
        const nucleo::Caja &k = c.caja;
        const QRect caja =
            QRect(QPoint(tk::aPixeles(k.x1), tk::aPixeles(k.y1)), QPoint(tk::aPixeles(k.x2), tk::aPixeles(k.y2)))
                .normalized();
        r.push_back({c.nombre, caja & escena});
    }
    return r;
}

// A press from assistive technology comes in the middle of its call: what it
// does (a modal window may open) waits for the call to be answered.
void despues(QObject *contexto, std::function<void()> f) {
    QMetaObject::invokeMethod(contexto, std::move(f), Qt::QueuedConnection);
}

class EscenaAccesible;

// One thing of the scene: a picture with a name, where the scene shows it,
// that takes the focus and is pressed as Enter presses it.
class CosaAccesible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CosaAccesible(EscenaAccesible &escena, int fila) : escena_(escena), fila_(fila) {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Return")}; }
    void doAction(const QString &accion) override;

private:
    EscenaAccesible &escena_;
    int fila_;
};

// The scene widget with its things as children, named for the place on show.
class EscenaAccesible final : public QAccessibleWidget {
public:
    explicit EscenaAccesible(QWidget *w) : QAccessibleWidget(w) {}
    ~EscenaAccesible() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    using QAccessibleWidget::widget;
    Juego *juego() const { return dynamic_cast<Juego *>(widget()->window()); }
    std::vector<Pieza> piezas() const {
        Juego *j = juego();
        return j ? ::piezas(*j) : std::vector<Pieza>{};
    }

    QString text(QAccessible::Text t) const override {
        Juego *j = juego();
        if (t != QAccessible::Name || !j || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return j->partida().lugar();
    }

    int childCount() const override { return int(piezas().size()); }
    // A child stands for a row, whatever screen is on show; each is made once.
    QAccessibleInterface *child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        while (int(ids_.size()) <= i) {
            auto *c = new CosaAccesible(*const_cast<EscenaAccesible *>(this), int(ids_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(c));
        }
        return QAccessible::accessibleInterface(ids_[size_t(i)]);
    }
    int indexOfChild(const QAccessibleInterface *c) const override {
        for (size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == c)
                return int(i) < childCount() ? int(i) : -1;
        return -1;
    }
    // The topmost thing under the point: a later box wins, as for the pointer.
    QAccessibleInterface *childAt(int x, int y) const override {
        const std::vector<Pieza> todas = piezas();
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = int(todas.size()) - 1; i >= 0; --i)
            if (todas[size_t(i)].caja.contains(p))
                return child(i);
        return nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> ids_;
};

bool CosaAccesible::isValid() const { return fila_ < escena_.childCount(); }

QAccessibleInterface *CosaAccesible::parent() const { return &escena_; }

QString CosaAccesible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return {};
    const std::vector<Pieza> todas = escena_.piezas();
    return fila_ < int(todas.size()) ? todas[size_t(fila_)].nombre : QString();
}

QRect CosaAccesible::rect() const {
    const std::vector<Pieza> todas = escena_.piezas();
    if (fila_ >= int(todas.size()))
        return {};
    const QRect &caja = todas[size_t(fila_)].caja;
    return QRect(escena_.widget()->mapToGlobal(caja.topLeft()), caja.size());
}

QAccessible::State CosaAccesible::state() const {
    QAccessible::State s;
    s.invisible = !isValid();
    s.focusable = true;
    const Juego *j = escena_.juego();
    s.focused = j && j->cosaEnFoco() == fila_ && j->escena->hasFocus();
    return s;
}

// The thing pressed is the one of that name when the press comes.
void CosaAccesible::doAction(const QString &accion) {
    Juego *j = escena_.juego();
    if (accion != pressAction() || !j || !isValid())
        return;
    const QString nombre = text(QAccessible::Name);
    despues(j, [j = QPointer<Juego>(j), nombre] {
        if (!j)
            return;
        const std::vector<nucleo::CosaEnEscena> &cosas = j->partida().cosas();
        for (size_t i = 0; i < cosas.size(); ++i)
            if (cosas[i].nombre == nombre) {
                j->pulsarCosa(int(i));
                return;
            }
    });
}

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

QAccessibleInterface *fabrica(const QString &, QObject *o) {
    auto *imagen = dynamic_cast<tk::Imagen *>(o);
    if (!imagen)
        return nullptr;
    if (imagen->objectName() == QLatin1String("escena"))
        return new EscenaAccesible(imagen);
    return new ImagenAccesible(imagen);
}

}  // namespace

void instalarEscenaAccesible() {
    static bool instalada = false;
    if (!instalada)
        QAccessible::installFactory(fabrica);
    instalada = true;
}

void lugarAccesible(Juego &j) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent e(j.escena, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void focoAccesible(Juego &j) {
    if (!QAccessible::isActive() || !j.escena->hasFocus())
        return;
    QAccessibleInterface *escena = QAccessible::queryAccessibleInterface(j.escena);
    if (!escena)
        return;
    QAccessibleInterface *cosa = j.cosaEnFoco() >= 0 ? escena->child(j.cosaEnFoco()) : nullptr;
    QAccessibleEvent e(cosa ? cosa : escena, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}
