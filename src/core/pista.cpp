// SPDX-License-Identifier: GPL-3.0-or-later
#include "pista.h"

#include "solucion.h"

#include <algorithm>

namespace nucleo {

Pistas::Pistas(const Mundo &mundo) : mundo_(mundo) {}
// Defaulted here rather than in the header, because unique_ptr<Solucion> needs the complete
// Solucion type at the point of destruction.
Pistas::~Pistas() = default;

// From the game's start: every situation play reaches is in it. A situation
// it never reached (a set-up of the workshop's) gets a search of its own.
const Solucion &Pistas::solucion(const Situacion &ahora) {
    // The first search starts at the game's start. If the present situation is not among those it
    // knows, it is replaced by a search from there, and that search stays until a situation it
    // does not know is asked about.
    if (!solucion_)
        solucion_ = std::make_unique<Solucion>(mundo_);
    if (!solucion_->conocida(ahora))
        solucion_ = std::make_unique<Solucion>(mundo_, ahora);
    return *solucion_;
}

// Outside a conversation the hint is said with the old messages cleared. Inside one, the same
// conversation text is returned every time, but it is said only once per conversation step.
Pista Pistas::pedir(Partida &partida) {
    const Conversacion &c = partida.conversacion();
    if (c.enCurso()) {
        const Pista p{enConversacion()};
        // A conversation started again gets a new empezadas count, so even the same step of it
        // counts as new and hears the text again.
        const std::pair paso{c.empezadas(), c.paso()};
        if (paso != enCharla_)
            partida.decirAparte(p.texto, false);
        enCharla_ = paso;
        return p;
    }
    const Pista p = pedir(partida.situacion(), partida.vistas());
    partida.decirAparte(p.texto, true);
    return p;
}

// The screen's place name, or its number when it has none.
QString Pistas::lugar(int pantalla) const {
    const Pantalla *p = mundo_.pantalla(pantalla);
    return p && p->lugar ? QString::fromUtf8(p->lugar) : QString::number(pantalla);
}

// Progress is the set of held items (upper case), story flags and seen screens. logrado_ is a
// running union of everything seen at earlier asks, so the level restarts only when something
// appears that no earlier ask saw.
Pista Pistas::pedir(const Situacion &ahora, const QSet<int> &vistas) {
    QSet<QString> logrado;
    for (const QString &o : ahora.objetos)
        logrado << QStringLiteral("objeto ") + o.toUpper();
    for (const QString &m : ahora.marcas)
        logrado << QStringLiteral("marca ") + m;
    for (int n : vistas)
        logrado << QStringLiteral("pantalla %1").arg(n);
    if (!logrado_.contains(logrado))
        nivel_ = 0;
    logrado_ += logrado;

    const std::vector<Accion> plan = solucion(ahora).planDesde(ahora);
    // An empty plan gives the world's "lost" text at level 0 with no action, and nivel_ stays as
    // it was.
    if (plan.empty())
        return {QString::fromUtf8(mundo_.pistas.perdida), 0, std::nullopt};
    // Repeated asks climb 1, 2, 3 and then stay at 3.
    nivel_ = std::min(nivel_ + 1, 3);
    const TextosDePista &t = mundo_.pistas;
    const Accion &siguiente = plan.front();
    // The sentence it leads to: the next one of the plan.
    const Accion &meta =
        *std::find_if(plan.begin(), plan.end(), [](const Accion &a) { return a.tipo == Accion::Tipo::Frase; });
    QString texto;
    // Level 1 says where. If the sentence is said on another screen, it names that place with the
    // "go back" text when the screen was seen, else the "go" text. On this screen it names the
    // last scene thing the sentence uses, or the "on you" text when the sentence names only items.
    if (nivel_ == 1) {
        // The last thing of the scene it names, not an item.
        const auto cosa = std::find_if(meta.nombres.rbegin(), meta.nombres.rend(),
                                       [](const Nombrable &n) { return n.origen != Origen::Objeto; });
        if (meta.desde != ahora.pantalla)
            texto = QString::fromUtf8(vistas.contains(meta.desde) ? t.volver : t.ir).arg(lugar(meta.desde));
        else if (cosa != meta.nombres.rend())
            texto = QString::fromUtf8(t.fijarse).arg(cosa->nombre);
        else
            texto = QString::fromUtf8(t.encima);
    } else if (nivel_ == 2) {
        // Level 2 names the first one or two things of the sentence the plan leads to.
        if (meta.nombres.size() == 1)
            texto = QString::fromUtf8(t.una).arg(meta.nombres[0].nombre);
        else
            texto = QString::fromUtf8(t.dos).arg(meta.nombres[0].nombre, meta.nombres[1].nombre);
    } else if (siguiente.tipo == Accion::Tipo::Frase) {
        // Level 3 tells the plan's next action itself, which may be an arrow walk taken before the
        // sentence the first two levels spoke of.
        texto = QString::fromUtf8(t.frase).arg(siguiente.frase);
    } else {
        texto =
            QString::fromUtf8(siguiente.lado == Lado::Derecha ? t.derecha : t.izquierda).arg(lugar(siguiente.hasta));
    }
    // The action returned is always the plan's first one, whichever level is given.
    return {texto, nivel_, siguiente};
}

}  // namespace nucleo
