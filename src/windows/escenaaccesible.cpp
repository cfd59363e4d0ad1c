// SPDX-License-Identifier: GPL-3.0-or-later
#include "escenaaccesible.h"

#include "../toolkit/controles.h"
#include "anunciador.h"
#include "filasaccesibles.h"

#include <QPointer>
#include <utility>

namespace interfaz {

namespace {

// What the scene reads, kept on its control as long as the control lives.
class Lectura final : public QObject {
public:
    Lectura(QWidget *control, EscenaDelJuego e) : QObject(control), escena(std::move(e)) {}
    const EscenaDelJuego escena;
};

const EscenaDelJuego *lecturaDe(const QWidget *escena) {
    const auto *l = escena ? escena->findChild<Lectura *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return l ? &l->escena : nullptr;
}

// What a child of the scene stands for: its name and its box in scene pixels.
struct Pieza {
    QString nombre;
    QRect caja;
};

class CosaAccesible;

// The scene control with its things as children, named for the place on show.
// It has the focus itself only while no thing of it has.
class EscenaAccesible final : public ConFilas {
public:
    explicit EscenaAccesible(QWidget *w) : ConFilas(w) {}

    using QAccessibleWidget::widget;
    const EscenaDelJuego *lectura() const { return lecturaDe(widget()); }
    int enFoco() const { return lectura() ? lectura()->enFoco() : -1; }

    // The things on show, read when asked.
    std::vector<Pieza> piezas() const {
        std::vector<Pieza> r;
        const EscenaDelJuego *l = lectura();
        if (!l)
            return r;
        for (const nucleo::CosaEnEscena &c : l->cosas()) {
            const nucleo::Caja &k = c.caja;
            const QRect caja = QRect(QPoint(tk::aPixeles(k.izquierda).valor, tk::aPixeles(k.arriba).valor),
                                     QPoint(tk::aPixeles(k.derecha).valor, tk::aPixeles(k.abajo).valor))
                                   .normalized();
            r.push_back({c.nombre, caja & widget()->rect()});
        }
        return r;
    }

    // Named for the place; it describes what it last said of it.
    QString text(QAccessible::Text t) const override {
        const EscenaDelJuego *l = lectura();
        if (l && t == QAccessible::Description)
            return l->dicho();
        if (t != QAccessible::Name || !l || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return l->lugar();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = s.focused && enFoco() < 0;
        return s;
    }

    int childCount() const override { return int(piezas().size()); }
    // The topmost thing under the point: a later box wins, as for the pointer.
    QAccessibleInterface *childAt(int x, int y) const override {
        const std::vector<Pieza> todas = piezas();
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = int(todas.size()) - 1; i >= 0; --i)
            if (todas[size_t(i)].caja.contains(p))
                return child(i);
        return nullptr;
    }

    // The place and the things as they are now, where a reader knew them otherwise.
    void renombrar() {
        if (std::exchange(lugarDicho_, text(QAccessible::Name)) != lugarDicho_) {
            QAccessibleEvent e(widget(), QAccessible::NameChanged);
            avisar(widget(), e);
        }
        renombrarFilas();
    }

protected:
    QAccessibleInterface *hacerFila(int fila) override;

private:
    QString lugarDicho_ = text(QAccessible::Name);
};

// One thing of the scene: a picture with a name, where the scene shows it,
// that takes the focus and is pressed as Enter presses it.
class CosaAccesible final : public FilaAccesible<EscenaAccesible> {
public:
    using FilaAccesible::FilaAccesible;

    // Named as the scene names it, described by its place among the things
    // ("Puerta, 2 de 3"), which a reader reads as the focus comes.
    QString text(QAccessible::Text t) const override {
        const std::vector<Pieza> todas = padre_.piezas();
        if (fila_ >= int(todas.size()))
            return {};
        const QString &nombre = todas[size_t(fila_)].nombre;
        if (t == QAccessible::Description)
            return Anunciador::dichoDeCosa(nombre, fila_ + 1, int(todas.size()));
        return t == QAccessible::Name ? nombre : QString();
    }
    QRect rect() const override {
        const std::vector<Pieza> todas = padre_.piezas();
        if (fila_ >= int(todas.size()))
            return {};
        const QRect &caja = todas[size_t(fila_)].caja;
        return QRect(padre_.widget()->mapToGlobal(caja.topLeft()), caja.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid();
        s.focusable = true;
        s.focused = padre_.enFoco() == fila_ && padre_.widget()->hasFocus();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Return")}; }
    // The thing pressed is the one of that name when the press comes.
    void doAction(const QString &accion) override {
        QWidget *escena = padre_.widget();
        if (accion != pressAction() || !padre_.lectura() || !isValid())
            return;
        despues(escena, [escena = QPointer<QWidget>(escena), nombre = text(QAccessible::Name)] {
            const EscenaDelJuego *l = lecturaDe(escena);
            if (!l)
                return;
            const std::vector<nucleo::CosaEnEscena> &cosas = l->cosas();
            for (size_t i = 0; i < cosas.size(); ++i)
                if (cosas[i].nombre == nombre) {
                    l->pulsar(int(i));
                    return;
                }
        });
    }
};

QAccessibleInterface *EscenaAccesible::hacerFila(int fila) { return new CosaAccesible(*this, fila); }

}  // namespace

void escenaAccesible(QWidget *escena, EscenaDelJuego lectura) { new Lectura(escena, std::move(lectura)); }

bool esEscena(const QObject *control) {
    return dynamic_cast<const tk::Imagen *>(control) && control->objectName() == QLatin1String("escena");
}

QAccessibleInterface *hacerEscenaAccesible(QWidget *escena) { return new EscenaAccesible(escena); }

bool esEscenaAccesible(const QAccessibleInterface *i) { return dynamic_cast<const EscenaAccesible *>(i); }

void cosasAccesibles(QWidget *escena) {
    if (auto *a = dynamic_cast<EscenaAccesible *>(QAccessible::queryAccessibleInterface(escena)))
        a->renombrar();
}

void focoAccesible(QWidget *escena) {
    const EscenaDelJuego *l = lecturaDe(escena);
    if (!l || !escena->hasFocus())
        return;
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(escena);
    if (!a)
        return;
    const int k = l->enFoco();
    QAccessibleInterface *cosa = k >= 0 ? a->child(k) : nullptr;
    QAccessibleEvent e(cosa ? cosa : a, QAccessible::Focus);
    avisar(escena, e);
}

}  // namespace interfaz
