// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content checked as a whole: each mistake in the tables that the game
// would only show as a dead end, a click that does nothing or a missing
// picture, told as one sentence naming where it is and what is wrong:
//   pantalla 5, orden 6 "COGER PERIODIKO": no thing or item named "PERIODIKO" can be clicked there
#include "mundo.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace nucleo {

// Every problem of the world, screen by screen and then table by table; empty
// when there is none. `dibujos` holds the names of the pictures there are
// (NAME of NAME.gif).
//
// Each box lies inside the scene picture, but for one case: a thing the
// picture's right edge cuts (a door, a sign running out of the frame) may keep
// its box running past that edge, with most of its width inside. Clicks fall
// only on the picture, so only its visible part can be hit; no thing is cut by
// another edge.
QStringList revisar(const Mundo &mundo, const QSet<QString> &dibujos);

}  // namespace nucleo
