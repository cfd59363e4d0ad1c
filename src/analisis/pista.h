// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hints: the next thing to be done on the shortest way to solve the case (a
// step that is not only travel), told in three steps, each saying more:
// where (a place seen already, or the way from here to one not seen yet),
// with what, and the whole sentence, with the way there when it is done
// elsewhere. The step aimed at stays while the player walks, whichever way,
// until it is done or no longer wins. Asked again with no progress, the next
// step; a new item or story flag, or another thing to be done, starts again
// at the first. Places seen on the way are no progress. Nothing is written
// per stage: the texts are the world's templates filled with the solver's
// actions.
#include "../core/mundo.h"
#include "../core/partida.h"
#include "../core/situacion.h"
#include "accion.h"

#include <QSet>
#include <QString>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

namespace analisis {

class Solucion;

// A hint as given.
struct Pista {
    QString texto;
    int nivel = 0;                                // 1 where, 2 what, 3 the whole action; 0: nothing to do but this
    std::optional<Accion> accion = std::nullopt;  // the next action of the plan, told in full at step 3
    std::optional<Accion> meta = std::nullopt;    // the step aimed at: the plan's first that does more than travel
};

// The hints of one game.
class Pistas {
public:
    explicit Pistas(const nucleo::Mundo &mundo);
    ~Pistas();  // a search still under way stops first

    // The search from the game's start begun now, on a thread of its own at
    // the caller's priority, so that the first hint is ready when asked (one
    // asked before it ends waits for the rest). Once; nothing while one is
    // held. It explores at most kAdelante situations: a world too big for
    // that is searched when first asked, as without it, and holds no memory
    // for hints before; the content's check names such a world.
    void preparar();
    static constexpr int kAdelante = 2000;

    // A hint for that game, written there as an answer (a line for each line
    // of its text): the game and the sentence being built stay as they are. During a conversation it only
    // says, once a step, that the conversation comes first.
    Pista pedir(nucleo::Partida &partida);
    // The hint for where a game stands. `vistas`: the screens seen so far.
    Pista pedir(const nucleo::Situacion &ahora, const QSet<int> &vistas);
    // The one thing to say while a conversation runs.
    QString enConversacion() const { return QString::fromUtf8(mundo_.pistas.charla); }

private:
    const Solucion &solucion(const nucleo::Situacion &ahora);
    QString lugar(int pantalla) const;

    const nucleo::Mundo &mundo_;
    std::unique_ptr<Solucion> solucion_;  // worked out when first asked, or ahead
    std::atomic<bool> parar_ = false;     // the search ahead is no longer wanted
    std::future<std::unique_ptr<Solucion>> adelantada_;
    std::optional<Accion> meta_;  // the step last aimed at
    QSet<QString> logrado_;       // items, flags and the step to be done when last asked
    int nivel_ = 0;               // the step last given
    // The conversation (by Conversacion::empezadas) and its step a hint was last
    // added to: a conversation held again hears it again at every step.
    std::pair<int, int> enCharla_ = {0, 0};
};

}  // namespace analisis
