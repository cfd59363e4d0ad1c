// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentence being built: a verb, then the things it names. Its text is
// drawn from that state: the verb's prefix, the names, and the verb's link
// between the two things of a two-thing verb.
#include "mundo.h"

#include <QString>
#include <QStringList>

namespace nucleo {

// The sentence under construction, and its text.
class Frase {
public:
    // A new sentence with that verb and no things yet.
    void empezar(const Verbo &verbo);
    // The sentence is waiting for a thing: a verb chosen, things still missing.
    bool espera() const { return verbo_ && faltan_ > 0; }
    // Names the next thing. One that closes the sentence completes it whatever the verb.
    void nombrar(const QString &nombre, bool cierra = false);
    // No verb and no things: the sentence line is empty.
    void deshacer() { *this = Frase(); }
    bool completa() const { return verbo_ && faltan_ == 0; }
    int faltan() const { return faltan_; }
    const Verbo *verbo() const { return verbo_; }
    const QStringList &nombres() const { return nombres_; }
    QString texto() const;

private:
    const Verbo *verbo_ = nullptr;
    QStringList nombres_;
    int faltan_ = 0;
};

}  // namespace nucleo
