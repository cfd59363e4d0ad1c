// SPDX-License-Identifier: GPL-3.0-or-later
#include "frase.h"

namespace nucleo {

void Frase::empezar(const Verbo &verbo) {
    verbo_ = &verbo;
    nombres_.clear();
    faltan_ = verbo.cosas;
}

void Frase::nombrar(const QString &nombre, bool cierra) {
    if (!espera())
        return;
    nombres_ << nombre;
    faltan_ = cierra ? 0 : faltan_ - 1;
}

QString Frase::texto() const {
    if (!verbo_)
        return {};
    QString t = QString::fromUtf8(verbo_->prefijo);
    for (int i = 0; i < nombres_.size(); ++i) {
        t += nombres_[i];
        // The verb's link once the first thing leaves the sentence open for a second.
        if (i == 0 && (nombres_.size() > 1 || faltan_ > 0))
            t += QString::fromUtf8(verbo_->enlace);
    }
    return t;
}

}  // namespace nucleo
