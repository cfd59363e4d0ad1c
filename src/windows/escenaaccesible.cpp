// SPDX-License-Identifier: GPL-3.0-or-later
#include "escenaaccesible.h"

#include "juego.h"

#include <QAccessibleWidget>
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
    const nucleo::Partida &partida = j.partida();
    const QRect escena = j.escena->rect();
    if (const nucleo::Pantalla *p = partida.mundo().pantalla(partida.estado().pantalla))
        for (const nucleo::Cosa &c : p->cosas) {
            const nucleo::Caja &k = c.caja;
            const QRect caja =
                QRect(QPoint(tk::aPixeles(k.x1), tk::aPixeles(k.y1)), QPoint(tk::aPixeles(k.x2), tk::aPixeles(k.y2)))
                    .normalized();
            r.push_back({QString::fromUtf8(c.nombre), caja & escena});
        }
    if (partida.mandos().visible(nucleo::Mando::Muerto)) {
        const QRect muerto(j.escena->mapFrom(&j, j.muerto->mapTo(&j, QPoint(0, 0))), j.muerto->size());
        r.push_back({QString::fromUtf8(partida.mundo().muerto.nombre), muerto & escena});
    }
    return r;
}

class EscenaAccesible;

// One thing of the scene: a picture with a name, where the scene shows it.
class CosaAccesible final : public QAccessibleInterface {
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
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid();
        return s;
    }

private:
    EscenaAccesible &escena_;
    int fila_;
};

// The scene widget with its things as children.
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

QAccessibleInterface *fabrica(const QString &, QObject *o) {
    auto *w = qobject_cast<QWidget *>(o);
    if (w && w->objectName() == QLatin1String("escena") && dynamic_cast<tk::Imagen *>(w))
        return new EscenaAccesible(w);
    return nullptr;
}

}  // namespace

void instalarEscenaAccesible() {
    static bool instalada = false;
    if (!instalada)
        QAccessible::installFactory(fabrica);
    instalada = true;
}
