// SPDX-License-Identifier: GPL-3.0-or-later
#include "temporizador.h"

#include "programa.h"

#include <algorithm>

namespace tk {

namespace {
TiempoManual *g_tiempo = nullptr;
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
    if (g_tiempo)
        vence_ = g_tiempo->ahora_ + periodoReal();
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

TiempoManual::TiempoManual() {
    g_tiempo = this;
    for (Temporizador *t : todos())
        t->qt_.stop();
}

TiempoManual::~TiempoManual() { g_tiempo = nullptr; }

void TiempoManual::avanzar(int ms) {
    const qint64 fin = ahora_ + ms;
    for (;;) {
        // The earliest due tick among the running timers; ties go by creation order.
        auto debido = [fin](const Temporizador *t) { return t->activo_ && t->vence_ <= fin; };
        const auto primero = std::min_element(todos().begin(), todos().end(), [&](auto *a, auto *b) {
            return debido(a) && (!debido(b) || a->vence_ < b->vence_);
        });
        if (primero == todos().end() || !debido(*primero) || terminado())
            break;
        Temporizador *siguiente = *primero;
        ahora_ = siguiente->vence_;
        siguiente->vence_ += siguiente->periodoReal();
        siguiente->fire();
    }
    ahora_ = fin;
}

}  // namespace tk
