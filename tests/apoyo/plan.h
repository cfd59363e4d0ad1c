// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's actions played through the real game window as a player plays
// them: by the mouse (a verb's button, things where the screen's boxes put
// them, the corpse, items in the inventory, the arrows, the continue button)
// or by the keyboard alone (a verb's number, Tab or Shift+Tab and Enter to
// things, Ctrl+Up or Ctrl+Down and Enter to items, Left and Right, Enter
// through conversations).
// Time goes by on the manual clock.
#include "analisis/solucion.h"
#include "apoyo/apoyo.h"
#include "apoyo/jugador.h"
#include "apoyo/teclado.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace prueba {

// Plays a plan action by action, with the hand it was given.
class Reproductor {
public:
    enum class Manos { Raton, Teclado };
    Reproductor(Programa &p, Piloto &j, Manos manos);

    // Runs after every click or key it makes, its effects delivered.
    std::function<void()> trasCadaPaso;
    // Run before each action, and after it once it is over (its conversation
    // at its end, the end window closed).
    std::function<void(const analisis::Accion &)> antesDeCadaAccion, trasCadaAccion;
    // Runs inside the end window's modal loop, opened by the winning action.
    // Unset: the end window's button, clicked or by Enter.
    std::function<void()> enElFin;
    // With the keyboard: the press that wins, made by this instead of Enter's tap.
    std::function<void()> teclaQueGana;
    // The key that takes a conversation on a step: Enter or Space (Escape plays it to its end at once).
    int teclaDeCharla = Qt::Key_Return;

    // One action, as a player does it. After it the sentence on show is the
    // action's, the screen the one it leads to, and the inventory shows what
    // the game holds; a winning action has opened the end window.
    void hacer(const analisis::Accion &a);
    // The solver's plan from where the game stands, to its end: after each
    // action the plan from the game's new situation is one action shorter.
    // Stops at the first failure.
    void jugar(const analisis::Solucion &solucion);

    // What the last conversation showed at each step, from its first to the
    // empty list after its end.
    const QList<QStringList> &charla() const { return charla_; }

private:
    void flecha(const analisis::Accion &a);
    void frase(const analisis::Accion &a);
    // The next thing of the sentence named; `ultimo`: the click or key that
    // ends the game, if it does.
    void nombrarConRaton(const analisis::Nombrable &n, std::optional<bool> cierra, bool ultimo);
    void nombrarConTeclas(const analisis::Nombrable &n, bool ultimo);
    // A point of the window where a click names the thing, closing the
    // sentence or leaving it open as asked.
    QPoint puntoDe(const QString &nombre, std::optional<bool> cierra);
    // Where the focus stands on Tab's round: the inventory 0, the answers 1,
    // the things from 2; -1 for the scene with no thing.
    int parada() const;
    void esperarAlFin(bool ultimo);
    void paso();

    Programa &p_;
    Piloto &j_;
    const Manos manos_;
    Jugador raton_;
    Teclista teclado_;
    QList<QStringList> charla_;
    bool finVisto_ = false;
};

// One action from the end on the solver's shortest plan: the situation there
// and the action that wins. Tests that need the end reach it so, never by
// writing the winning row's screen, items and flags out.
struct AntesDelFin {
    nucleo::Situacion situacion;
    analisis::Accion accion;
};
AntesDelFin antesDelFin(const analisis::Solucion &solucion);

// What the conversation that sentence starts shows, step by step as its
// table holds it, and the empty list after its end; empty when none.
QList<QStringList> guion(const nucleo::Mundo &mundo, const QString &frase);

}  // namespace prueba
