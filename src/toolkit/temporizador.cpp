// SPDX-License-Identifier: GPL-3.0-or-later
#include "temporizador.h"

#include "programa.h"

#include <algorithm>

namespace tk {

namespace {
Reloj *g_reloj = nullptr;
std::vector<Temporizador *> &todos() {
    static std::vector<Temporizador *> v;
    return v;
}
}  // namespace

Temporizador::Temporizador(int periodoMs, std::function<void()> tick) : periodo_(periodoMs), tick_(std::move(tick)) {
    qt_.setTimerType(Qt::PreciseTimer);
    qt_.setInterval(periodoReal());
    QObject::connect(&qt_, &QTimer::timeout, [this] { fire(); });
    todos().push_back(this);
}

Temporizador::~Temporizador() { std::erase(todos(), this); }

void Temporizador::setEnabled(bool on) {
    if (on == activo_)
        return;  // already on: the period keeps running
    activo_ = on;
    if (!on) {
        qt_.stop();
        return;
    }
    if (g_reloj)
        vence_ = g_reloj->ahora_ + periodoReal();
    else
        qt_.start();
}

void Temporizador::fire() {
    if (!terminado() && tick_)
        tick_();
}

void pararTodos() {
    for (Temporizador *t : todos())
        t->setEnabled(false);
}

Reloj::Reloj() {
    g_reloj = this;
    for (Temporizador *t : todos())
        t->qt_.stop();
}

Reloj::~Reloj() { g_reloj = nullptr; }

Reloj *Reloj::actual() { return g_reloj; }

void Reloj::avanzar(int ms) {
    const qint64 fin = ahora_ + ms;
    for (;;) {
        // The earliest due tick among the running timers; ties go by creation order.
        Temporizador *siguiente = nullptr;
        for (Temporizador *t : todos())
            if (t->activo_ && t->vence_ <= fin && (!siguiente || t->vence_ < siguiente->vence_))
                siguiente = t;
        if (!siguiente || terminado())
            break;
        ahora_ = siguiente->vence_;
        siguiente->vence_ += siguiente->periodoReal();
        siguiente->fire();
    }
    ahora_ = fin;
}

}  // namespace tk
