// SPDX-License-Identifier: GPL-3.0-or-later
// The check's last part: the game played from the start with every action a
// player has (the solver), and what no play reaches or where play goes wrong
// for good.
#include "revisor.h"
#include "solucion.h"

namespace nucleo::revision {

namespace {

// An action as the check tells it: a sentence in quotes, or an arrow.
QString decir(const Accion &a) {
    // An action is either a typed sentence, shown in quotes, or an arrow move named by its side
    // and target screen; for example, a left arrow to screen 3 reads "the left arrow to screen 3".
    if (a.tipo == Accion::Tipo::Frase)
        return QStringLiteral("\"%1\"").arg(a.frase);
    return QStringLiteral("the %1 arrow to screen %2").arg(a.lado == Lado::Derecha ? "right" : "left").arg(a.hasta);
}

// Tells a whole path of actions as one comma-separated line, in the order the actions were taken.
QString decir(const std::vector<Accion> &acciones) {
    QStringList r;
    for (const Accion &a : acciones)
        r << decir(a);
    return r.join(QStringLiteral(", "));
}

// Gives "(none)" for an empty list so a report never ends on an empty slot.
QString unaLista(QStringList l) { return l.isEmpty() ? QStringLiteral("(none)") : l.join(QStringLiteral(", ")); }

}  // namespace

// Matches the row by address, not by content, so two rows with the same keys still get their own
// place. Global rows are searched first, then screens from 1; rows count from 1. The first key
// must exist. The result is empty if the row belongs to no table.
QString Revisor::dondeFila(const Orden &o) const {
    for (size_t k = 0; k < m_.globales.size(); ++k)
        if (&m_.globales[k] == &o)
            return QStringLiteral("orden global %1 \"%2\"").arg(k + 1).arg(de(o.claves.front()));
    for (int n = 1; n <= int(m_.pantallas.size()); ++n) {
        const auto &os = m_.pantalla(n)->ordenes;
        for (size_t k = 0; k < os.size(); ++k)
            if (&os[k] == &o)
                return QStringLiteral("pantalla %1, orden %2 \"%3\"").arg(n).arg(k + 1).arg(de(o.claves.front()));
    }
    return {};
}

// What play reaches, played from the start with every action a player has.
void Revisor::jugar() {
    const Solucion solucion(m_);
    const QString partida = QStringLiteral("partida");
    // If the exploration stopped before it covered every situation, nothing below could be
    // trusted, so this is the only report.
    if (!solucion.completa()) {
        falla(partida, QStringLiteral("play was followed through %1 situations and goes on; what it reaches "
                                      "was not checked")
                           .arg(solucion.estados()));
        return;
    }
    if (!solucion.ganable()) {
        // Items keep the order and spelling of alcance_ but are looked up upper-cased. Flags are
        // sorted so the message does not depend on the container's order.
        QStringList objetos, marcas(solucion.marcas().begin(), solucion.marcas().end());
        for (const QString &objeto : alcance_.objetos())
            if (solucion.objetos().contains(objeto.toUpper()))
                objetos << objeto;
        marcas.sort();
        falla(partida, QStringLiteral("the case cannot be solved: play reaches %1 of %2 screens, the items %3 "
                                      "and the story flags %4")
                           .arg(solucion.pantallas().size())
                           .arg(m_.pantallas.size())
                           .arg(unaLista(objetos), unaLista(marcas)));
    }
    // Rows marked inalcanzable are meant to be unreachable and are never reported.
    auto filas = [&](const std::vector<Orden> &ordenes) {
        for (const Orden &o : ordenes)
            if (!solucion.alcanzada(&o) && !o.inalcanzable)
                falla(dondeFila(o), QStringLiteral("no play reaches it"));
    };
    filas(m_.globales);
    for (const Pantalla &p : m_.pantallas)
        filas(p.ordenes);
    for (size_t k = 0; k < m_.charlas.size(); ++k)
        if (!solucion.alcanzada(&m_.charlas[k]))
            falla(QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(m_.charlas[k].nombre)),
                  QStringLiteral("no play reaches it"));
    for (const QString &objeto : alcance_.objetos())
        if (!solucion.objetos().contains(objeto.toUpper()))
            falla(QStringLiteral("objeto \"%1\"").arg(objeto), QStringLiteral("no play gets it"));
    // Each dead end comes with the shortest sequence of actions into it. The last action is
    // blamed, at the screen it was taken from. A sentence whose row is marked sinSalida is a dead
    // end on purpose and is skipped.
    for (const Solucion::Callejon &c : solucion.callejones()) {
        const Accion &ultima = c.acciones.back();
        if (ultima.tipo == Accion::Tipo::Frase && ultima.orden && ultima.orden->sinSalida)
            continue;
        falla(QStringLiteral("pantalla %1").arg(ultima.desde),
              QStringLiteral("%1 leads into a dead end: after it the case can no longer be solved (the shortest "
                             "way in: %2)")
                  .arg(decir(ultima), decir(c.acciones)));
    }
}

}  // namespace nucleo::revision
