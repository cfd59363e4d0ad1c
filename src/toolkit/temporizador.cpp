// SPDX-License-Identifier: GPL-3.0-or-later
#include "temporizador.h"

#include "entorno.h"

#include <algorithm>

namespace tk {

Temporizador::Temporizador(Entorno &entorno, int periodoMs, std::function<void()> tick)
    : entorno_(entorno), periodo_(periodoMs), tick_(std::move(tick)) {
    qt_.setTimerType(Qt::PreciseTimer);
    // Periods of 1 ms or less run at kPeriodoRapido, so the Qt interval and the manual clock use
    // the same period.
    qt_.setInterval(periodoReal());
    QObject::connect(&qt_, &QTimer::timeout, [this] { fire(); });
    // The registry's order is creation order, which TiempoManual::avanzar uses to break ties.
    entorno_.temporizadores_.push_back(this);
}

Temporizador::~Temporizador() { std::erase(entorno_.temporizadores_, this); }

void Temporizador::setEnabled(bool on) {
    if (on == activo_)
        return;  // already on: the period keeps running
    activo_ = on;
    if (!on) {
        qt_.stop();
        return;
    }
    // Under the manual clock the Qt timer stays stopped; the first tick falls due one period after
    // the clock's current time.
    if (entorno_.tiempo_)
        vence_ = entorno_.tiempo_->ahora_ + periodoReal();
    else
        qt_.start();
}

void Temporizador::fire() {
    // Once the program has ended, ticks are dropped, and a timer with an empty callback never
    // calls it.
    if (!entorno_.terminado_ && tick_)
        tick_();
}

void Entorno::pararTodos() {
    for (Temporizador *t : temporizadores_)
        t->setEnabled(false);
}

TiempoManual::TiempoManual(Entorno &entorno) : entorno_(entorno) {
    entorno_.tiempo_ = this;
    for (Temporizador *t : entorno_.temporizadores_)
        t->qt_.stop();
}

TiempoManual::~TiempoManual() { entorno_.tiempo_ = nullptr; }

void TiempoManual::avanzar(int ms) {
    const qint64 fin = ahora_ + ms;
    const std::vector<Temporizador *> &todos = entorno_.temporizadores_;
    for (;;) {
        // The earliest due tick among the running timers; ties go by creation order.
        auto debido = [fin](const Temporizador *t) { return t->activo_ && t->vence_ <= fin; };
        // A due timer sorts before any timer that is not due. Among due timers, the earlier one
        // wins, and min_element keeps the first of equal ones.
        const auto primero = std::min_element(todos.begin(), todos.end(), [&](auto *a, auto *b) {
            return debido(a) && (!debido(b) || a->vence_ < b->vence_);
        });
        if (primero == todos.end() || !debido(*primero) || entorno_.terminado_)
            break;
        Temporizador *siguiente = *primero;
        ahora_ = siguiente->vence_;
        // Example: with a 40 ms period due at 40, avanzar(100) fires at 40 and 80, then leaves the
        // next tick due at 120.
        siguiente->vence_ += siguiente->periodoReal();
        siguiente->fire();
    }
    ahora_ = fin;
}

}  // namespace tk
