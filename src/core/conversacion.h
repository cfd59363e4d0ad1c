// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversation player: while a conversation runs, the verbs, arrows and
// menu give way to the continue button, and each click shows the next step.
// The step after the last hands the controls back and leaves the conversation's mark.
#include "momento.h"
#include "mundo.h"

namespace nucleo {

// The stage a conversation plays on: what the player asks of the game.
class Escenario {
public:
    virtual ~Escenario() = default;
    virtual void borrarMensajes() = 0;
    virtual void color(Color c) = 0;
    virtual void habla(Habla) {}  // who says the lines written next
    virtual void escribir(const std::vector<const char *> &lineas) = 0;
    virtual void ceder(bool cedidos) = 0;  // the game's controls give way to the continue button, or come back
    virtual void darObjeto(const char *nombre) = 0;
    virtual void marcar(const char *marca) = 0;
};

// Plays one conversation at a time, step by step.
class Conversacion {
public:
    explicit Conversacion(Escenario &escenario) : escenario_(escenario) {}
    // Starts it: the controls give way and the first step shows.
    void empezar(const Charla &charla);
    // The continue button: the next step.
    void continuar();
    // Every step left at once, to the end: what each step gives and leaves
    // comes as clicking through would give it, in the same order.
    void terminar();
    bool enCurso() const { return charla_ != nullptr; }
    const Charla *charla() const { return charla_; }
    int paso() const { return paso_; }  // the step on show, 1-based; 1 between conversations
    // Conversations started so far: the one under way, told apart from the last.
    int empezadas() const { return empezadas_; }

private:
    void mostrarPaso();
    Escenario &escenario_;
    const Charla *charla_ = nullptr;
    int paso_ = 1;
    int empezadas_ = 0;
};

}  // namespace nucleo
