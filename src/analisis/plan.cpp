// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

#include "solucion.h"

namespace analisis {

using namespace nucleo;

namespace {

// "Fuera del bar (pantalla 1)"
QString lugar(const Mundo &m, int n) {
    // m.pantalla(n) can return null for a number with no screen; the place name then shows as "?"
    // while the number still shows, e.g. "? (pantalla 7)".
    const Pantalla *p = m.pantalla(n);
    return QStringLiteral("%1 (pantalla %2)").arg(p ? QString::fromUtf8(p->lugar) : QStringLiteral("?")).arg(n);
}

}  // namespace

QString planEscrito(const Mundo &mundo, const Solucion &solucion) {
    const std::vector<Accion> plan = solucion.plan();
    QString r;
    for (size_t k = 0; k < plan.size(); ++k) {
        const Accion &a = plan[k];
        QString hecho;
        // An arrow is told by its side and the place it leads to; any other action is told by its
        // sentence, with notes added for a conversation, a move to another screen and the action
        // that wins.
        if (a.tipo == Accion::Tipo::Flecha)
            hecho = QStringLiteral("the %1 arrow, to %2")
                        .arg(a.lado == Lado::Derecha ? QStringLiteral("right") : QStringLiteral("left"),
                             lugar(mundo, a.hasta));
        else {
            hecho = a.frase;
            if (a.charla)
                hecho += QStringLiteral(" (a conversation, played to its end)");
            if (a.hasta != a.desde)
                hecho += QStringLiteral(", to %1").arg(lugar(mundo, a.hasta));
            if (a.gana)
                hecho += QStringLiteral(": the case is solved");
        }
        // Lines are numbered from 1 and each starts with the place the action is done in, e.g. "1.
        // Fuera del bar (pantalla 1): …".
        r += QStringLiteral("%1. %2: %3\n").arg(k + 1).arg(lugar(mundo, a.desde), hecho);
    }
    // The note on the bound is added only when completa() is false.
    const QString buscadas =
        QStringLiteral("%1 situations searched%2")
            .arg(solucion.estados())
            .arg(solucion.completa() ? QString() : QStringLiteral(" (the bound; the search stopped there)"));
    // An empty plan gives the unsolvable sentence in place of the count of actions.
    if (plan.empty())
        r += QStringLiteral("The case cannot be solved from there; %1.\n").arg(buscadas);
    else
        r += QStringLiteral("%1 actions; %2.\n").arg(plan.size()).arg(buscadas);
    return r;
}

}  // namespace analisis
