// SPDX-License-Identifier: GPL-3.0-or-later
#include "interprete.h"

namespace nucleo {

namespace {

const Orden *buscarOrden(const std::vector<Orden> &ordenes, const QString &clave, const Estado &estado) {
    for (const Orden &o : ordenes)
        for (const char *c : o.claves)
            if (clave == QString::fromUtf8(c) && estado.marcado(o.si))
                return &o;
    return nullptr;
}

}  // namespace

Respuesta Interprete::responder(const QString &frase, const Estado &estado) const {
    Respuesta r;
    const QString clave = frase.toUpper();
    r.orden = buscarOrden(mundo_.globales, clave, estado);
    if (!r.orden)
        if (const Pantalla *p = mundo_.pantalla(estado.pantalla))
            r.orden = buscarOrden(p->ordenes, clave, estado);
    if (r.orden) {
        r.lineas = r.orden->lineas;
        if (r.orden->efecto == Efecto::Charla)
            r.charla = charla(frase);
        return r;
    }
    for (const Comodin &c : mundo_.comodines) {
        if (!contienePalabras(QString::fromUtf8(c.patron), frase))
            continue;
        if (!c.mentira)
            r.lineas = c.lineas;
        else if (!mundo_.mentiras.empty())
            r.lineas = mundo_.mentiras[size_t(azar_.sortear(int(mundo_.mentiras.size())))];
        return r;
    }
    if (!mundo_.negativas.empty())
        r.lineas = {mundo_.negativas[size_t(azar_.sortear(int(mundo_.negativas.size())))]};
    return r;
}

const Charla *Interprete::charla(const QString &frase) const {
    for (const Charla &c : mundo_.charlas)
        if (frase == QString::fromUtf8(c.clave))
            return &c;
    return nullptr;
}

bool Interprete::contienePalabras(QString patron, QString frase) {
    patron = patron.toUpper();
    frase = frase.toUpper();
    if (frase.isEmpty())
        return false;
    QString palabra;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        palabra += patron[i];
        if (patron[i] != u' ' && i + 1 < patron.size())
            continue;
        if (!frase.contains(palabra))
            return false;
        palabra.clear();
    }
    return true;
}

}  // namespace nucleo
