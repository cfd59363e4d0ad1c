// SPDX-License-Identifier: GPL-3.0-or-later
#include "clave.h"

namespace nucleo {

// Picks the verb with the longest prefix the sentence starts with, ignoring case, then splits what
// follows into the things it names.
Partes partir(const std::vector<Verbo> &verbos, const QString &frase) {
    Partes r;
    qsizetype largo = 0;
    for (size_t i = 0; i < verbos.size(); ++i) {
        const QString prefijo = QString::fromUtf8(verbos[i].prefijo);
        if (prefijo.size() > largo && frase.startsWith(prefijo, Qt::CaseInsensitive)) {
            largo = prefijo.size();
            r.verbo = int(i);
        }
    }
    if (r.verbo < 0)
        return r;
    const Verbo &verbo = verbos[size_t(r.verbo)];
    const QString resto = frase.mid(largo);
    const QString enlace = QString::fromUtf8(verbo.enlace);
    // Two-thing verbs split at the first joining word: "Usar Papel y sangre con Jefe" gives "Papel
    // y sangre" and "Jefe". With no " con " the whole rest is one name.
    const qsizetype en = enlace.isEmpty() ? -1 : resto.indexOf(enlace, 0, Qt::CaseInsensitive);
    if (verbo.cosas > 1 && en >= 0)
        r.nombres = {resto.left(en), resto.mid(en + enlace.size())};
    else
        r.nombres = {resto};
    return r;
}

}  // namespace nucleo
