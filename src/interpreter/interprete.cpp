// SPDX-License-Identifier: GPL-3.0-or-later
// Command dispatch: the script's global commands, then the current screen's,
// then the word-match answers, then a refusal. Exactly one answer per sentence.
#include "../game/juego.h"
#include "respuestas.h"

#include <algorithm>

namespace {

bool cumple(const Juego &j, guion::Si si) {
    switch (si) {
    case guion::Si::Siempre: return true;
    case guion::Si::CogerAlgodon: return j.CogerAlgodon != 0;
    case guion::Si::HabladoJefe: return j.HabladoJefe != 0;
    case guion::Si::HabladoCornudo: return j.HabladoCornudo != 0;
    }
    return false;
}

const guion::Orden *buscarOrden(const Juego &j, const std::vector<guion::Orden> &ordenes, const QString &clave) {
    for (const guion::Orden &o : ordenes)
        for (const char *c : o.claves)
            if (clave == QString::fromUtf8(c) && cumple(j, o.condicion))
                return &o;
    return nullptr;
}

// Draws one of n rows, anew for every answer.
int sortear(Azar &azar, int n) {
    azar.resembrar();
    return std::min(int(azar.uniforme() * n), n - 1);
}

}  // namespace

void Juego::EjecutarFrase() {
    ApagarVerbos();
    const QString frase = acciones->caption();
    const QString clave = frase.toUpper();
    if (const guion::Orden *o = buscarOrden(*this, guion::globales, clave)) {
        EjecutarOrden(*o);
        return;
    }
    if (pantalla >= 1 && pantalla <= 11) {
        if (const guion::Orden *o = buscarOrden(*this, guion::porPantalla[size_t(pantalla)], clave)) {
            EjecutarOrden(*o);
            return;
        }
    }
    for (const respuestas::Comodin &c : respuestas::comodines) {
        if (!ContienePalabras(QString::fromUtf8(c.patron), frase))
            continue;
        resultado->clear();
        resultado->addLines(c.mentira ? respuestas::mentiras[size_t(sortear(azar, int(respuestas::mentiras.size())))]
                                      : c.lineas);
        return;
    }
    RespuestaNegativa();
}

// Every word of the pattern somewhere in the sentence, ignoring case. A word
// keeps the blank that ends it, so "HABLAR CON" looks for "HABLAR " and "CON".
bool Juego::ContienePalabras(QString patron, QString frase) {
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

void Juego::RespuestaNegativa() {
    resultado->clear();
    resultado->addItem(QString::fromUtf8(respuestas::negativas[size_t(sortear(azar, int(respuestas::negativas.size())))]));
}
