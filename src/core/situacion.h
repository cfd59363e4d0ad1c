// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a game stands as far as any answer can tell.
#include <QString>
#include <QStringList>

namespace nucleo {

// The screen, the items held, the story flags and whether the corpse shows.
// Where the detective stands within a screen and what the messages say tell
// no answer apart, so they are not part of it.
struct Situacion {
    int pantalla = 0;
    QStringList objetos;  // in the order gained
    QStringList marcas;   // sorted
    bool muerto = false;  // the corpse shows

    // The same on another screen.
    Situacion en(int otra) const {
        Situacion s = *this;
        s.pantalla = otra;
        return s;
    }

    // Two situations with the same key answer every sentence alike: the
    // order of the items does not count.
    QString clave() const {
        QStringList o = objetos;
        o.sort(Qt::CaseInsensitive);
        return QStringLiteral("%1|%2|%3|%4")
            .arg(pantalla)
            .arg(muerto ? 1 : 0)
            .arg(o.join(u'/').toUpper(), marcas.join(u'/'));
    }
};

}  // namespace nucleo
