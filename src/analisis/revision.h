// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content checked as a whole: each mistake in the tables that the game
// would only show as a dead end, a click that does nothing or a missing
// picture, told as one sentence naming where it is and what is wrong:
//   pantalla 5, orden 6 "COGER PERIODIKO": no thing or item named "PERIODIKO" can be clicked there
#include "../core/mundo.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace analisis {

// Every problem of the world, screen by screen and then table by table; empty
// when there is none. `dibujos` holds the names of the pictures there are
// (NAME of NAME.gif). Every box lies inside the scene picture: clicks fall only
// on the picture, so a thing its edge cuts (a door, a sign) ends at that edge.
QStringList revisar(const nucleo::Mundo &mundo, const QSet<QString> &dibujos);

}  // namespace analisis
