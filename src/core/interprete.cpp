// SPDX-License-Identifier: GPL-3.0-or-later
#include "interprete.h"

namespace nucleo {

namespace {

// This returns the first row, in list order, with any key equal to the upper-cased sentence.
// marcado() counts a row without a flag condition as met.
const Orden *buscarOrden(const std::vector<Orden> &ordenes, const QString &clave, const Estado &estado) {
    for (const Orden &o : ordenes)
        for (const char *c : o.claves)
            if (clave == QString::fromUtf8(c) && estado.marcado(o.si))
                return &o;
    return nullptr;
}

}  // namespace

const Orden *ordenPara(const Mundo &mundo, const QString &frase, const Estado &estado) {
    // Keys are compared with the sentence in capitals, so a key is only ever matched in its
    // capitals.
    const QString clave = frase.toUpper();
    if (const Orden *o = buscarOrden(mundo.globales, clave, estado))
        return o;
    // A screen number the world lacks gives no screen rows, and so nullptr.
    const Pantalla *p = mundo.pantalla(estado.pantalla);
    return p ? buscarOrden(p->ordenes, clave, estado) : nullptr;
}

// Names are compared by their characters, not by pointer.
const Charla *charlaLlamada(const Mundo &mundo, const char *nombre) {
    if (!nombre)
        return nullptr;
    for (const Charla &c : mundo.charlas)
        if (c.nombre && qstrcmp(c.nombre, nombre) == 0)
            return &c;
    return nullptr;
}

const Charla *charlaPara(const Mundo &mundo, const QString &frase) {
    const QString clave = frase.toUpper();
    // Unlike ordenPara, story flags and the current screen are ignored: globals are searched
    // first, then every screen in order.
    auto en = [&](const std::vector<Orden> &ordenes) -> const Charla * {
        for (const Orden &o : ordenes)
            for (const char *c : o.claves)
                if (o.charla && clave == QString::fromUtf8(c))
                    return charlaLlamada(mundo, o.charla);
        return nullptr;
    };
    if (const Charla *c = en(mundo.globales))
        return c;
    for (const Pantalla &p : mundo.pantallas)
        if (const Charla *c = en(p.ordenes))
            return c;
    return nullptr;
}

// The order is: a script row, then the first matching word pattern, then a random refusal.
Respuesta Interprete::responder(const QString &frase, const Estado &estado) const {
    Respuesta r;
    r.orden = ordenPara(mundo_, frase, estado);
    if (r.orden) {
        r.lineas = r.orden->lineas;
        r.charla = charlaLlamada(mundo_, r.orden->charla);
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

// Each word is looked for as a substring, so "CON" also matches inside "CONDE". An empty pattern
// matches any non-empty sentence.
bool Interprete::contienePalabras(QString patron, QString frase) {
    patron = patron.toUpper();
    frase = frase.toUpper();
    if (frase.isEmpty())
        return false;
    QString palabra;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        palabra += patron[i];
        // Characters gather until a blank or the pattern's last character; the word then includes
        // its ending blank, if it has one.
        if (patron[i] != u' ' && i + 1 < patron.size())
            continue;
        if (!frase.contains(palabra))
            return false;
        palabra.clear();
    }
    return true;
}

}  // namespace nucleo
