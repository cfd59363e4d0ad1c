// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player for whole games with the keyboard alone: every key goes to the
// window with the keyboard focus as the platform hands it over, the focus
// moves only with Tab and Shift+Tab (and in the inventory with Ctrl+Up and
// Ctrl+Down), and time goes by on the manual clock.
#include "apoyo/apoyo.h"

#include <functional>

namespace prueba {

// Counts the mouse events that reach any object while it lives.
class EventosDeRaton : public QObject {
public:
    EventosDeRaton() { qApp->installEventFilter(this); }
    ~EventosDeRaton() override { qApp->removeEventFilter(this); }
    int cuantos = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: ++cuantos; break;
        default: break;
        }
        return false;
    }
};

// Plays like a player who cannot hold a mouse.
class Teclista {
public:
    Teclista(Programa &p, Piloto &j) : p_(p), j_(j) {}

    // Runs after every key it presses, with the key's effects delivered.
    std::function<void()> trasCadaTecla;

    // The verb's number key, by its row in the verb table.
    void verbo(const QString &nombre) { pulsar(Qt::Key_1 + filaDelVerbo(j_, nombre)); }

    // Tab until the thing of that name has the focus, then Enter.
    void cosa(const QString &nombre) {
        enfocar(nombre);
        if (!QTest::currentTestFailed())
            pulsar(Qt::Key_Return);
    }

    // Tab until the thing of that name has the focus (a full round at most).
    void enfocar(const QString &nombre) {
        for (int k = 0; k < vuelta() && enFoco() != nombre; ++k)
            pulsar(Qt::Key_Tab);
        QCOMPARE(enFoco(), nombre);
    }

    // Tab until the inventory has the focus, Ctrl+Up or Ctrl+Down until its
    // item of that name is ringed (neither chosen nor named on the way), then
    // Enter: named, as a click on it.
    void objeto(const QString &nombre) {
        const int fila = j_.inventario()->items().indexOf(nombre);
        QVERIFY2(fila >= 0, qPrintable(nombre));
        for (int k = 0; k < vuelta() && QApplication::focusWidget() != j_.inventario(); ++k)
            pulsar(Qt::Key_Tab);
        for (int k = 0; k < j_.inventario()->count() && !enElInventario(fila); ++k)
            pulsar(j_.inventario()->currentRow() < fila ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
        QVERIFY2(enElInventario(fila), qPrintable(nombre));
        pulsar(Qt::Key_Return);
    }

    // An arrow key, then time goes by until the next screen shows.
    void flecha(int tecla, int destino) {
        pulsar(tecla);
        for (int tic = 0; tic < 400 && pantalla(j_) != destino; ++tic)
            p_.tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
        QCOMPARE(pantalla(j_), destino);
    }
    void derecha(int destino) { flecha(Qt::Key_Right, destino); }
    void izquierda(int destino) { flecha(Qt::Key_Left, destino); }

    // Enter, or Space, until the talk is over; what each step showed.
    QList<QStringList> charla(int tecla = Qt::Key_Return) {
        QList<QStringList> dicho{j_.mensajes()->items()};
        while (j_.botonContinuar()->visible() && dicho.size() < 20) {
            pulsar(tecla);
            dicho << j_.mensajes()->items();
        }
        return dicho;
    }

    // A key, its effects delivered.
    void pulsar(int t, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QVERIFY(tecla(t, m));
        if (trasCadaTecla) {
            procesar();
            trasCadaTecla();
        }
    }

    // The name of the thing with the focus; empty for none.
    QString enFoco() const {
        const int k = j_.cosaEnFoco();
        return k >= 0 ? j_.partida().cosas()[size_t(k)].nombre : QString();
    }

private:
    // Tab's stops in one round: the inventory, the answers, the things, and a few more.
    int vuelta() const { return int(j_.partida().cosas().size()) + 4; }
    bool enElInventario(int fila) const {
        return QApplication::focusWidget() == j_.inventario() && j_.inventario()->currentRow() == fila;
    }

    Programa &p_;
    Piloto &j_;
};

}  // namespace prueba
