// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the command rows: their keys (spelt as sentences are compared,
// built by clicks, taken by no earlier row) and what they do, read from the
// fields the rules apply (Partida::ejecutar).
#include "../core/clave.h"
#include "../core/interprete.h"
#include "revisor.h"

#include <algorithm>

namespace analisis {

using namespace nucleo;

namespace {

// In capitals and without accents: "Periódico" and "PERIODICO" alike.
QString llano(const QString &s) {
    QString r = s.normalized(QString::NormalizationForm_D);
    r.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return r.toUpper();
}

}  // namespace

// One row of a screen (n > 0) or of every screen (n == 0), k-th of its table.
void Revisor::orden(const Orden &o, int n, int k) {
    const QString fila =
        n ? QStringLiteral("pantalla %1, orden %2").arg(n).arg(k) : QStringLiteral("orden global %1").arg(k);
    if (o.claves.empty()) {
        falla(fila, QStringLiteral("has no key"));
        return;
    }
    const QString donde = QStringLiteral("%1 \"%2\"").arg(fila, de(o.claves.front()));
    if (o.claves.size() > 2)
        falla(donde, QStringLiteral("has %1 keys; a row holds one or two spellings").arg(o.claves.size()));
    for (const char *c : o.claves)
        revisarClave(o, c, n, QStringLiteral("%1 \"%2\"").arg(fila, de(c)));
    entrada(o, n, donde);
    hechos(o, donde);
    hablante(o, n, donde);
    lineas(donde, o.lineas);
    if (o.si && !puestas_.contains(de(o.si)))
        falla(donde, QStringLiteral("waits for the story flag \"%1\", which nothing sets").arg(de(o.si)));
    if (!o.gana) {  // a win says what it leaves unread itself
        marcaPuesta(donde, o.marca);
        objetoDado(donde, o.dar);
    }
    objetoQuitado(donde, o.quitar);
}

// The screen a row enters, where the detective lands there, and the corpse
// it brings, which only an entry can.
void Revisor::entrada(const Orden &o, int n, const QString &donde) {
    if (!o.pantalla) {
        if (o.llegada != 0)
            falla(donde, QStringLiteral("arrives at Left %1 but enters no screen").arg(cifra(o.llegada)));
        if (o.conMuerto)
            falla(donde, QStringLiteral("brings the corpse but enters no screen"));
        return;
    }
    if (!m_.pantalla(o.pantalla))
        falla(donde, QStringLiteral("enters screen %1, which does not exist").arg(o.pantalla));
    else if (o.pantalla == n)
        falla(donde, QStringLiteral("enters screen %1 itself").arg(n));
    else if (const QString fuera = fueraDeLimites(o.llegada, o.pantalla); !fuera.isEmpty())
        falla(donde, QStringLiteral("arrives at ") + fuera);
}

// What a row does, step by step as the rules apply it: a step with nothing
// to act on, or one that a later step hides or voids, is refused.
void Revisor::hechos(const Orden &o, const QString &donde) {
    if (o.lineas.empty() && !o.pantalla && !o.charla && !o.gana)
        falla(donde, QStringLiteral("writes no line"));
    else if (o.blanco && o.lineas.empty())
        falla(donde, QStringLiteral("writes in white, but has no lines"));
    if (o.charla) {
        if (!charlaLlamada(m_, o.charla))
            falla(donde, QStringLiteral("starts the conversation \"%1\", which does not exist").arg(de(o.charla)));
        if (!o.lineas.empty())
            falla(donde, QStringLiteral("starts a conversation, so its lines never show"));
    }
    if (!o.gana)
        return;
    if (o.charla)
        falla(donde,
              QStringLiteral("wins the game, so the conversation \"%1\" it starts never plays").arg(de(o.charla)));
    if (o.marca)
        falla(donde, QStringLiteral("wins the game, so the story flag \"%1\" it sets is never read").arg(de(o.marca)));
    if (o.quitar)
        falla(donde, QStringLiteral("wins the game, so taking the item \"%1\" changes nothing").arg(de(o.quitar)));
    if (o.dar)
        falla(donde, QStringLiteral("wins the game, so the item \"%1\" it gives is never used").arg(de(o.dar)));
}

// A row of a screen starts a conversation with someone who is there (on the
// screen it enters, for a door): a copied row that starts another screen's
// conversation is not.
void Revisor::hablante(const Orden &o, int n, const QString &donde) {
    const Charla *c = o.charla && n && !o.gana ? charlaLlamada(m_, o.charla) : nullptr;  // a win plays none
    if (o.pantalla)
        n = o.pantalla;
    if (!c || de(c->otro).trimmed().isEmpty() || !m_.pantalla(n))
        return;
    const QString otro = de(c->otro);
    const std::vector<Cosa> &cs = m_.pantalla(n)->cosas;
    if (std::none_of(cs.begin(), cs.end(),
                     [&](const Cosa &x) { return de(x.nombre).compare(otro, Qt::CaseInsensitive) == 0; }))
        falla(donde, QStringLiteral("starts the conversation \"%1\", whose other speaker \"%2\" is no thing of "
                                    "screen %3")
                         .arg(de(o.charla), otro)
                         .arg(n));
}

// An item taken is one something gives, spelt alike.
void Revisor::objetoQuitado(const QString &donde, const char *objeto) {
    if (!objeto)
        return;
    const QString quitado = de(objeto);
    const QStringList &dados = alcance_.objetos();
    if (std::any_of(dados.begin(), dados.end(),
                    [&](const QString &d) { return d.compare(quitado, Qt::CaseInsensitive) == 0; }))
        return;
    QString causa = QStringLiteral("takes the item \"%1\", which nothing gives").arg(quitado);
    const auto parecido =
        std::find_if(dados.begin(), dados.end(), [&](const QString &d) { return llano(d) == llano(quitado); });
    if (parecido != dados.end())
        causa += QStringLiteral(" (\"%1\" is given)").arg(*parecido);
    falla(donde, causa);
}

// One key of a row: it is spelt as sentences are compared, clicks build it,
// and no earlier row takes it.
void Revisor::revisarClave(const Orden &o, const char *c, int n, const QString &donde) {
    const QString clave = de(c);
    if (clave.isEmpty()) {
        falla(donde, QStringLiteral("has an empty key"));
        return;
    }
    if (clave != clave.toUpper()) {
        falla(donde, QStringLiteral("the key is not in capitals, so no sentence ever matches it"));
        return;
    }
    bool construida = false;
    for (int i = n ? n : 1; i <= (n ? n : int(m_.pantallas.size())) && !construida; ++i)
        construida = !alcance_.frases(i, clave).isEmpty();
    if (!construida) {
        if (const QString causa = porQueNo(clave, n); !causa.isEmpty())
            falla(donde, causa);
    }

    // The interpreter tells which row answers the key where this row's flag is set.
    Estado estado;
    estado.pantalla = n;
    estado.marcar(o.si);
    if (const Orden *primero = ordenPara(m_, clave, estado); primero && primero != &o)
        falla(donde, QStringLiteral("never answers: %1 takes every such sentence first").arg(dondeEsta(primero, n)));
}

// "orden global k", or "orden k" of screen n's table.
QString Revisor::dondeEsta(const Orden *o, int n) const {
    const auto &g = m_.globales;
    if (!g.empty() && o >= g.data() && o < g.data() + g.size())
        return QStringLiteral("orden global %1").arg(o - g.data() + 1);
    const auto &propias = m_.pantalla(n)->ordenes;
    return QStringLiteral("orden %1").arg(o - propias.data() + 1);
}

// Why no clicks build a key on screen n (n == 0: on any screen). Empty when
// a thing it names was reported already: that message says why.
QString Revisor::porQueNo(const QString &clave, int n) const {
    for (const QString &partido : partidos_)
        if (clave.contains(partido))
            return {};  // the join word in that name was reported
    const Partes partes = partir(m_.verbos, clave);
    if (partes.verbo < 0)
        return QStringLiteral("no verb starts it");
    const Verbo &verbo = m_.verbos[size_t(partes.verbo)];
    std::vector<Nombrable> nombres;
    for (int i = n ? n : 1; i <= (n ? n : int(m_.pantallas.size())); ++i)
        for (const Nombrable &x : alcance_.nombres(i)) {
            auto igual =
                std::find_if(nombres.begin(), nombres.end(), [&](const Nombrable &y) { return y.nombre == x.nombre; });
            if (igual == nombres.end()) {
                nombres.push_back(x);
                continue;
            }
            igual->abre = igual->abre || x.abre;
            igual->cierra = igual->cierra || x.cierra;
        }
    const QString alli = n ? QStringLiteral("there") : QStringLiteral("on any screen");
    auto hallado = [&](const QString &nombre) {
        return std::find_if(nombres.begin(), nombres.end(),
                            [&](const Nombrable &x) { return x.nombre.toUpper() == nombre; });
    };
    for (const QString &nombre : partes.nombres) {
        if (nombre.isEmpty())
            return QStringLiteral("names no thing after the verb");
        if (hallado(nombre) != nombres.end())
            continue;
        if (malPuesta(n, nombre))
            return {};
        if (nombre == de(m_.muerto.nombre).toUpper())
            return QStringLiteral("\"%1\" is the corpse, which never shows %2").arg(nombre, alli);
        return QStringLiteral("no thing or item named \"%1\" can be clicked %2").arg(nombre, alli);
    }
    const QString primero = partes.nombres.front();
    if (partes.nombres.size() == 1 && verbo.cosas > 1 && !hallado(primero)->cierra)
        return QStringLiteral("\"%1\" waits for a second thing after \"%2\", which does not complete the sentence")
            .arg(de(verbo.nombre), primero);
    if (partes.nombres.size() > 1 && !hallado(primero)->abre)
        return QStringLiteral("\"%1\" completes the sentence, so nothing can follow it").arg(primero);
    return QStringLiteral("its names are never all on one screen");
}

}  // namespace analisis
