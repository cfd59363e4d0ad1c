// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interval timers with an on/off switch. Switching on a timer that is already
// on leaves its period running. Tests drive them with a manual clock.
#include <QTimer>
#include <functional>
#include <vector>

namespace tk {

class Entorno;

// An interval timer with an on/off switch.
class Temporizador {
public:
    // Periods of 1 ms (as fast as the system goes) run at a fixed 16 ms.
    static constexpr int kPeriodoRapido = 16;

    // Its ticks stop when that program ends.
    Temporizador(Entorno &entorno, int periodoMs, std::function<void()> tick);
    ~Temporizador();
    Temporizador(const Temporizador &) = delete;
    Temporizador &operator=(const Temporizador &) = delete;

    void setEnabled(bool on);
    bool enabled() const { return activo_; }
    int periodoReal() const { return periodo_ <= 1 ? kPeriodoRapido : periodo_; }
    // One tick now, as the timer itself would give it.
    void fire();

private:
    friend class TiempoManual;
    Entorno &entorno_;
    int periodo_;
    bool activo_ = false;
    std::function<void()> tick_;
    QTimer qt_;
    qint64 vence_ = 0;  // manual clock: when the next tick is due
};

// The manual clock for tests: while it runs, timers never tick by themselves;
// avanzar() moves time on and fires every tick that falls due, in order.
class TiempoManual {
public:
    // For the timers of that program.
    explicit TiempoManual(Entorno &entorno);
    ~TiempoManual();
    TiempoManual(const TiempoManual &) = delete;
    TiempoManual &operator=(const TiempoManual &) = delete;

    void avanzar(int ms);
    qint64 ahora() const { return ahora_; }

private:
    friend class Temporizador;
    Entorno &entorno_;
    qint64 ahora_ = 0;
};

}  // namespace tk
