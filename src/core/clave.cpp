// SPDX-License-Identifier: GPL-3.0-or-later
#include "clave.h"

namespace nucleo {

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
    const QString resto = frase.mid(largo);
    const qsizetype con = resto.indexOf(QLatin1String(" con "), 0, Qt::CaseInsensitive);
    if (verbos[size_t(r.verbo)].cosas > 1 && con >= 0)
        r.nombres = {resto.left(con), resto.mid(con + 5)};
    else
        r.nombres = {resto};
    return r;
}

}  // namespace nucleo
