// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hints: the next step of the shortest way to solve the case, told in three
// steps, each saying more. Asked again with no progress, the next step;
// any progress (an item, a story flag or a place new to this game) starts
// again at the first. Nothing is written per stage: the texts are the
// world's templates filled with the solver's next action.
#include "accion.h"
#include "mundo.h"
#include "partida.h"
#include "situacion.h"

#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace nucleo {

class Solucion;

// A hint as given.
struct Pista {
    QString texto;
    int nivel = 0;                                // 1 where, 2 what, 3 the whole action; 0: nothing to do but this
    std::optional<Accion> accion = std::nullopt;  // the next action of the plan, told in full at step 3
};

// The hints of one game.
class Pistas {
public:
    explicit Pistas(const Mundo &mundo);
    ~Pistas();

    // A hint for that game, written there as an answer: the game and the
    // sentence being built stay as they are. During a conversation it only
    // says, once a step, that the conversation comes first.
    Pista pedir(Partida &partida);
    // The hint for where a game stands. `vistas`: the screens seen so far.
    Pista pedir(const Situacion &ahora, const QSet<int> &vistas);
    // The one thing to say while a conversation runs.
    QString enConversacion() const { return QString::fromUtf8(mundo_.pistas.charla); }

private:
    const Solucion &solucion(const Situacion &ahora);
    QString lugar(int pantalla) const;

    const Mundo &mundo_;
    std::unique_ptr<Solucion> solucion_;  // worked out when first asked
    QSet<QString> logrado_;               // items, flags and screens when last asked
    int nivel_ = 0;                       // the step last given
    // The conversation (by Conversacion::empezadas) and its step a hint was last
    // added to: a conversation held again hears it again at every step.
    std::pair<int, int> enCharla_ = {0, 0};
};

}  // namespace nucleo
