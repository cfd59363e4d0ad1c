// SPDX-License-Identifier: GPL-3.0-or-later
#include "pista.h"

#include "solucion.h"

#include <QStringList>
#include <algorithm>

namespace analisis {

using namespace nucleo;

Pistas::Pistas(const Mundo &mundo) : mundo_(mundo) {}

Pistas::~Pistas() {
    parar_ = true;
    if (adelantada_.valid())
        adelantada_.wait();
}

void Pistas::preparar() {
    if (solucion_ || adelantada_.valid())
        return;
    // At the asking thread's own priority: at the lowest, other programs on a
    // busy machine starve it for seconds and the first hint waits for it;
    // at the same one it has its share and ends long before a player asks.
    adelantada_ = std::async(std::launch::async, [this] {
        auto s = std::make_unique<Solucion>(mundo_, kAdelante, &parar_);
        return s->completa() ? std::move(s) : nullptr;
    });
}

// From the game's start: every situation play reaches is in it. A situation
// it never reached (a set-up of the workshop's) gets a search of its own.
const Solucion &Pistas::solucion(const Situacion &ahora) {
    if (adelantada_.valid())
        solucion_ = adelantada_.get();
    if (!solucion_)
        solucion_ = std::make_unique<Solucion>(mundo_);
    if (!solucion_->conocida(ahora))
        solucion_ = std::make_unique<Solucion>(mundo_, ahora);
    return *solucion_;
}

Pista Pistas::pedir(Partida &partida) {
    const Conversacion &c = partida.conversacion();
    if (c.enCurso()) {
        const Pista p{enConversacion()};
        const std::pair paso{c.empezadas(), c.paso()};
        if (paso != enCharla_)
            partida.decirAparte(p.texto, false);
        enCharla_ = paso;
        return p;
    }
    const Pista p = pedir(partida.situacion(), partida.vistas());
    const QStringList lineas = p.texto.split(u'\n');
    for (qsizetype i = 0; i < lineas.size(); ++i)
        partida.decirAparte(lineas[i], i == 0);
    return p;
}

QString Pistas::lugar(int pantalla) const {
    const Pantalla *p = mundo_.pantalla(pantalla);
    return p && p->lugar ? QString::fromUtf8(p->lugar) : QString::number(pantalla);
}

Pista Pistas::pedir(const Situacion &ahora, const QSet<int> &vistas) {
    const Solucion &s = solucion(ahora);
    std::vector<Accion> plan;
    if (meta_)
        plan = s.planPor(ahora, *meta_);
    if (plan.empty())
        plan = s.planDesde(ahora);
    meta_.reset();
    if (plan.empty())
        return {QString::fromUtf8(mundo_.pistas.perdida), 0, std::nullopt};
    const Accion &siguiente = plan.front();
    // What is to be done: the plan's first action that does more than travel
    // (the last one wins the case, so there always is one).
    const Accion &meta = *std::find_if(plan.begin(), plan.end(), [](const Accion &a) { return !esViaje(a); });
    meta_ = meta;

    QSet<QString> logrado{QStringLiteral("paso ") + meta.frase.toUpper()};
    for (const QString &o : ahora.objetos)
        logrado << QStringLiteral("objeto ") + o.toUpper();
    for (const QString &m : ahora.marcas)
        logrado << QStringLiteral("marca ") + m;
    if (!logrado_.contains(logrado))
        nivel_ = 0;
    logrado_ += logrado;
    nivel_ = std::min(nivel_ + 1, 3);

    const TextosDePista &t = mundo_.pistas;
    auto con = [](const char *plantilla) { return QString::fromUtf8(plantilla); };
    QString texto;
    if (nivel_ == 1) {
        // The last thing of the scene it names, not an item.
        const auto cosa = std::find_if(meta.nombres.rbegin(), meta.nombres.rend(),
                                       [](const Nombrable &n) { return n.origen != Origen::Objeto; });
        // Elsewhere: a place seen already, or one not seen yet with the way there.
        if (meta.desde != ahora.pantalla && vistas.contains(meta.desde))
            texto = con(t.volver).arg(lugar(meta.desde));
        else if (meta.desde != ahora.pantalla && siguiente.tipo == Accion::Tipo::Frase)
            texto = con(t.irPuerta).arg(lugar(meta.desde), siguiente.frase);
        else if (meta.desde != ahora.pantalla)
            texto = con(siguiente.lado == Lado::Derecha ? t.irDerecha : t.irIzquierda).arg(lugar(meta.desde));
        else if (cosa != meta.nombres.rend())
            texto = con(t.fijarse).arg(cosa->nombre);
        else
            texto = con(t.encima);
    } else if (nivel_ == 2) {
        if (meta.nombres.size() == 1)
            texto = con(t.una).arg(meta.nombres[0].nombre);
        else
            texto = con(t.dos).arg(meta.nombres[0].nombre, meta.nombres[1].nombre);
    } else if (!esViaje(siguiente)) {
        texto = con(t.frase).arg(meta.frase);
    } else if (siguiente.tipo == Accion::Tipo::Frase) {
        texto = con(t.puerta).arg(siguiente.frase, meta.frase);
    } else {
        texto = con(siguiente.lado == Lado::Derecha ? t.derecha : t.izquierda).arg(meta.frase);
    }
    return {texto, nivel_, siguiente, meta};
}

}  // namespace analisis
