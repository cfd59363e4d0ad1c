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
#include <functional>
#include <vector>

namespace analisis {

// How wide an answer line shows in the window's list of answers, and the room
// the list has for one, in one unit (the window measures both in pixels, with
// the list's font). With no measure, lines are not measured.
struct Renglon {
    std::function<int(const QString &)> ancho = {};
    int cabe = 0;
};

// Every problem of the world, screen by screen and then table by table; empty
// when there is none. `dibujos` holds the names of the pictures there are
// (NAME of NAME.gif). Every box lies inside the scene picture: clicks fall only
// on the picture, so a thing its edge cuts (a door, a sign) ends at that edge.
QStringList revisar(const nucleo::Mundo &mundo, const QSet<QString> &dibujos, const Renglon &renglon = {});

// A row of a key table as the check reads it: its names and its Qt key codes.
struct FilaDeTeclas {
    QString nombre, enIngles;
    std::vector<int> codigos;
};

// A document that lists the keys: its file, the names it lists in order, and
// whether it names them in English.
struct ListaDeTeclas {
    QString archivo;
    QStringList nombres;
    bool ingles = false;
};

// The key table's problems: a key code two rows take, a row some document
// does not list.
QStringList revisarTeclas(const std::vector<FilaDeTeclas> &tabla, const std::vector<ListaDeTeclas> &documentos = {});

// The keys a document lists, read from its text as each kind writes them:
// "markdown" (the table under "## Keys"), "man" (.TP/.B under KEYS or TECLAS)
// or "xml" (the <code> items of the metainfo).
QStringList teclasDelDocumento(const QString &texto, const QString &formato);

}  // namespace analisis
