// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking a sentence, or a command key, apart: its verb and the names it gives.
#include "mundo.h"

#include <QString>
#include <QStringList>

namespace nucleo {

// A sentence taken apart.
struct Partes {
    int verbo = -1;  // row of the verb table; -1 when no verb starts it
    QStringList nombres;
};

// The verb is the one whose prefix starts the sentence (the longest, ignoring
// case); the rest is one name, or for a two-thing verb the two names on either
// side of its first link (Verbo::enlace). Names keep the sentence's own spelling.
Partes partir(const std::vector<Verbo> &verbos, const QString &frase);

}  // namespace nucleo
