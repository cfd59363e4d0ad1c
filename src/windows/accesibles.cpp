// SPDX-License-Identifier: GPL-3.0-or-later
#include "accesibles.h"

#include "juego.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

std::function<void(QAccessibleEvent *)> g_oyente;

// An event of the game's own, to whatever listens.
void avisar(QAccessibleEvent &e) {
    if (g_oyente)
        g_oyente(&e);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&e);
}

// A press from assistive technology comes in the middle of its call: what it
// does (a modal window may open) waits for the call to be answered.
void despues(QObject *contexto, std::function<void()> f) {
    QMetaObject::invokeMethod(contexto, std::move(f), Qt::QueuedConnection);
}

// Children that stand for rows, each made once, when first asked for, and
// the name each was last known by. A reader keeps the name it was given
// until told it changed, so a row that comes to stand for something else is
// renamed aloud.
class Filas {
public:
    Filas() = default;
    Filas(const Filas &) = delete;
    Filas &operator=(const Filas &) = delete;
    ~Filas() {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Row i's child, made by `hacer(i)` the first time; its name is then the one known.
    QAccessibleInterface *fila(int i, const std::function<QAccessibleInterface *(int)> &hacer) {
        while (int(ids_.size()) <= i) {
            QAccessibleInterface *c = hacer(int(ids_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(c));
            dichos_.push_back(c->text(QAccessible::Name));
        }
        return QAccessible::accessibleInterface(ids_[size_t(i)]);
    }
    int indice(const QAccessibleInterface *c) const {
        for (size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == c)
                return int(i);
        return -1;
    }
    // Each row already made that stands now for something of another name,
    // among the first `cuantas`, renamed aloud.
    void renombrar(int cuantas) {
        for (size_t i = 0; i < ids_.size() && int(i) < cuantas; ++i) {
            QAccessibleInterface *c = QAccessible::accessibleInterface(ids_[i]);
            const QString nombre = c->text(QAccessible::Name);
            if (nombre == dichos_[i])
                continue;
            dichos_[i] = nombre;
            QAccessibleEvent e(c, QAccessible::NameChanged);
            avisar(e);
        }
    }

private:
    std::vector<QAccessible::Id> ids_;
    std::vector<QString> dichos_;
};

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
        const QRect caja = QRect(QPoint(tk::aPixeles(k.izquierda), tk::aPixeles(k.arriba)),
                                 QPoint(tk::aPixeles(k.derecha), tk::aPixeles(k.abajo)))
                               .normalized();
        r.push_back({c.nombre, caja & escena});
    }
    return r;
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
// It has the focus itself only while no thing of it has.
class EscenaAccesible final : public QAccessibleWidget {
public:
    explicit EscenaAccesible(QWidget *w) : QAccessibleWidget(w) {}

    using QAccessibleWidget::widget;
    Juego *juego() const { return dynamic_cast<Juego *>(widget()->window()); }
    std::vector<Pieza> piezas() const {
        Juego *j = juego();
        return j ? ::piezas(*j) : std::vector<Pieza>{};
    }

    // Named for the place; it describes what it last said of it.
    QString text(QAccessible::Text t) const override {
        Juego *j = juego();
        if (j && t == QAccessible::Description)
            return j->anunciador().dichoEnEscena();
        if (t != QAccessible::Name || !j || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return j->partida().lugar();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const Juego *j = juego();
        s.focused = s.focused && !(j && j->cosaEnFoco() >= 0);
        return s;
    }

    int childCount() const override { return int(piezas().size()); }
    // A child stands for a row, whatever screen is on show.
    QAccessibleInterface *child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        auto *yo = const_cast<EscenaAccesible *>(this);
        return filas_.fila(i, [yo](int fila) { return new CosaAccesible(*yo, fila); });
    }
    int indexOfChild(const QAccessibleInterface *c) const override {
        const int i = filas_.indice(c);
        return i < childCount() ? i : -1;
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

    // The place and the things as they are now, where a reader knew them otherwise.
    void renombrar() {
        if (std::exchange(lugarDicho_, text(QAccessible::Name)) != lugarDicho_) {
            QAccessibleEvent e(widget(), QAccessible::NameChanged);
            avisar(e);
        }
        filas_.renombrar(childCount());
    }

private:
    mutable Filas filas_;
    QString lugarDicho_ = text(QAccessible::Name);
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

class ListaAccesible;

// One item of a list: its text, where the list shows it; chosen when
// selected; with the focus when it is the list's current item and the list
// has the focus. Pressed or toggled, it is clicked.
class FilaAccesible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    FilaAccesible(ListaAccesible &lista, int fila) : lista_(lista), fila_(fila) {}

    tk::Lista *lista() const;
    bool isValid() const override { return fila_ < lista()->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? lista()->itemText(fila_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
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
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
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

private:
    ListaAccesible &lista_;
    int fila_;
};

// A list box with its items as children. It has the focus itself only while
// none of its items is current; else the current item has it.
class ListaAccesible final : public QAccessibleWidget {
public:
    explicit ListaAccesible(tk::Lista *l) : QAccessibleWidget(l, QAccessible::List) {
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
    QAccessibleInterface *child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        auto *yo = const_cast<ListaAccesible *>(this);
        return filas_.fila(i, [yo](int fila) { return new FilaAccesible(*yo, fila); });
    }
    int indexOfChild(const QAccessibleInterface *c) const override {
        const int i = filas_.indice(c);
        return i < childCount() ? i : -1;
    }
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
        filas_.renombrar(childCount());
    }

private:
    mutable Filas filas_;
    bool pedido_ = false;  // a renaming is on its way
    std::vector<QMetaObject::Connection> conexiones_;
};

tk::Lista *FilaAccesible::lista() const { return lista_.lista(); }
QAccessibleInterface *FilaAccesible::parent() const { return &lista_; }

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

QAccessibleInterface *fabrica(const QString &, QObject *o) {
    if (auto *imagen = dynamic_cast<tk::Imagen *>(o)) {
        if (imagen->objectName() == QLatin1String("escena"))
            return new EscenaAccesible(imagen);
        return new ImagenAccesible(imagen);
    }
    if (auto *lista = dynamic_cast<tk::Lista *>(o))
        return new ListaAccesible(lista);
    if (auto *ventana = dynamic_cast<tk::Ventana *>(o))
        return new VentanaAccesible(ventana);
    return nullptr;
}

// The interface is the one the factory makes for that control (or the
// factory makes none for it).
bool propio(QObject *o, QAccessibleInterface *i) {
    if (auto *imagen = dynamic_cast<tk::Imagen *>(o))
        return imagen->objectName() == QLatin1String("escena") ? dynamic_cast<EscenaAccesible *>(i) != nullptr
                                                               : dynamic_cast<ImagenAccesible *>(i) != nullptr;
    if (dynamic_cast<tk::Lista *>(o))
        return dynamic_cast<ListaAccesible *>(i) != nullptr;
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

void instalarAccesibles() {
    static bool instalada = false;
    if (!instalada)
        QAccessible::installFactory(fabrica);
    instalada = true;
}

void cosasAccesibles(Juego &j) {
    if (auto *escena = dynamic_cast<EscenaAccesible *>(QAccessible::queryAccessibleInterface(j.escena)))
        escena->renombrar();
}

void focoAccesible(Juego &j) {
    if (!j.escena->hasFocus())
        return;
    QAccessibleInterface *escena = QAccessible::queryAccessibleInterface(j.escena);
    if (!escena)
        return;
    QAccessibleInterface *cosa = j.cosaEnFoco() >= 0 ? escena->child(j.cosaEnFoco()) : nullptr;
    QAccessibleEvent e(cosa ? cosa : escena, QAccessible::Focus);
    avisar(e);
}

void oirEventosAccesibles(std::function<void(QAccessibleEvent *)> oyente) { g_oyente = std::move(oyente); }
