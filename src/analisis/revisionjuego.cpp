// SPDX-License-Identifier: GPL-3.0-or-later
// The check's last part: the game played from the start with every action a
// player has (the solver), and what no play reaches or where play goes wrong
// for good.
#include "../core/interprete.h"
#include "pista.h"
#include "revisor.h"
#include "solucion.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

namespace analisis {

using namespace nucleo;

namespace {

// An action as the check tells it: a sentence in quotes, or an arrow.
QString decir(const Accion &a) {
    if (a.tipo == Accion::Tipo::Frase)
        return QStringLiteral("\"%1\"").arg(a.frase);
    return QStringLiteral("the %1 arrow to screen %2").arg(a.lado == Lado::Derecha ? "right" : "left").arg(a.hasta);
}

QString decir(const std::vector<Accion> &acciones) {
    QStringList r;
    for (const Accion &a : acciones)
        r << decir(a);
    return r.join(QStringLiteral(", "));
}

QString unaLista(QStringList l) { return l.isEmpty() ? QStringLiteral("(none)") : l.join(QStringLiteral(", ")); }

bool tiene(const QStringList &objetos, const char *objeto) { return objetos.contains(de(objeto), Qt::CaseInsensitive); }
bool mismo(const char *a, const char *b) { return a && b && de(a).compare(de(b), Qt::CaseInsensitive) == 0; }

// What gives an item: a row, a conversation's step, or the start (neither).
struct Dador {
    const Orden *orden = nullptr;
    const Charla *charla = nullptr;
    size_t paso = 0;
};

// The items held once a row has taken its own.
QStringList sinQuitar(QStringList objetos, const Orden &o) {
    if (o.quitar)
        objetos.removeIf([&](const QString &x) { return x.compare(de(o.quitar), Qt::CaseInsensitive) == 0; });
    return objetos;
}

// Where a row stands, as the check names it.
QString dondeFila(const Mundo &m, const Orden &o) {
    for (size_t k = 0; k < m.globales.size(); ++k)
        if (&m.globales[k] == &o)
            return QStringLiteral("orden global %1 \"%2\"").arg(k + 1).arg(de(o.claves.front()));
    for (int n = 1; n <= int(m.pantallas.size()); ++n) {
        const auto &os = m.pantalla(n)->ordenes;
        for (size_t k = 0; k < os.size(); ++k)
            if (&os[k] == &o)
                return QStringLiteral("pantalla %1, orden %2 \"%3\"").arg(n).arg(k + 1).arg(de(o.claves.front()));
    }
    return {};
}

// Where play stands holding the item given by something a deed's test does
// not take for the same deed: how it got there (the situation before, the
// step taken), back to the action that gave it.
struct Via {
    int desde = -2, paso = -1;  // desde: -1 at the start, -2 where it is not held so
    bool dada = false;          // the step that gave it
    Dador dador = {};
};

// Where an item is given: each situation with the row answered there and
// whether the item is held already.
struct Dado {
    int nodo;
    const Orden *fila;
    bool tenido;
};

// Whether the same deed gave the item: the player repeats it.
using Repite = std::function<bool(const Dador &)>;

// Items as play holds them where a row or a conversation's step deals with
// them: a row that takes an item no play there holds takes nothing; an item
// given where it is held already brings "Mejor no." instead of the lines.
// That is meant where the player repeats the deed that gave it (takes a thing
// twice: the same row, or a row of the same table giving the same item, or
// the same step of a conversation played again), not where the item can come
// from elsewhere, and never where every play arrives holding it.
class RepasoDeObjetos {
public:
    RepasoDeObjetos(const Mundo &m, const Solucion &solucion, QStringList &problemas)
        : m_(m), solucion_(solucion), problemas_(problemas) {}

    void revisar() {
        for (const Orden &o : m_.globales)
            fila(o);
        for (const Pantalla &p : m_.pantallas)
            for (const Orden &o : p.ordenes)
                fila(o);
        for (const Charla &c : m_.charlas)
            charla(c);
    }

private:
    void falla(const QString &donde, const QString &causa) { problemas_ << donde + QStringLiteral(": ") + causa; }

    // Whether each situation holds an item, worked out once for each item.
    const std::vector<char> &enCada(const char *objeto) {
        std::vector<char> &en = tenidos_[de(objeto).toUpper()];
        if (en.empty())
            for (int n = 0; n < solucion_.estados(); ++n)
                en.push_back(tiene(solucion_.situacion(n).objetos, objeto) ? 1 : 0);
        return en;
    }
    bool tenido(int nodo, const char *objeto) { return enCada(objeto)[size_t(nodo)] != 0; }

    // What an action that brings the item gives it by.
    Dador dadorDe(const Accion &a, const char *objeto) const {
        const Orden *o = a.orden;
        if (!o || mismo(o->dar, objeto) || !a.charla)
            return Dador{o};
        const Charla *c = charlaLlamada(m_, o->charla);
        for (size_t k = 0; c && k < c->pasos.size(); ++k)
            if (mismo(c->pasos[k].objeto, objeto))
                return Dador{o, c, k};
        return Dador{o};
    }
    QString decirDador(const Dador &d) const {
        if (d.charla)
            return QStringLiteral("from charla %1 \"%2\", paso %3")
                .arg(d.charla - m_.charlas.data() + 1)
                .arg(de(d.charla->nombre))
                .arg(d.paso + 1);
        return d.orden ? QStringLiteral("from ") + dondeFila(m_, *d.orden) : QStringLiteral("from the start");
    }

    // The table a row stands in: its screen, or 0 for every screen's.
    int tabla(const Orden *o) const {
        for (int n = 1; n <= int(m_.pantallas.size()); ++n) {
            const auto &os = m_.pantalla(n)->ordenes;
            if (o >= os.data() && o < os.data() + os.size())
                return n;
        }
        return 0;
    }

    // The ways to where play holds the item given by a deed `repite` does not
    // take for the same: first the steps that give it, then on from there
    // while it is held.
    std::vector<Via> ajenos(const char *objeto, const Repite &repite) {
        const std::vector<char> &tenida = enCada(objeto);
        std::vector<Via> vias(size_t(solucion_.estados()));
        std::deque<int> cola;
        if (tenida[0] && !repite(Dador{})) {
            vias[0] = {-1, -1, true, Dador{}};
            cola.push_back(0);
        }
        for (int u = 0; u < solucion_.estados(); ++u) {
            if (tenida[size_t(u)])
                continue;
            const auto &pasos = solucion_.pasos(u);
            for (size_t k = 0; k < pasos.size(); ++k) {
                const int v = pasos[k].destino;
                if (v < 0 || vias[size_t(v)].desde != -2 || !tenida[size_t(v)])
                    continue;
                const Dador d = dadorDe(pasos[k].accion, objeto);
                if (repite(d))
                    continue;
                vias[size_t(v)] = {u, int(k), true, d};
                cola.push_back(v);
            }
        }
        while (!cola.empty()) {
            const int u = cola.front();
            cola.pop_front();
            const auto &pasos = solucion_.pasos(u);
            for (size_t k = 0; k < pasos.size(); ++k)
                if (const int v = pasos[k].destino; v >= 0 && vias[size_t(v)].desde == -2 && tenida[size_t(v)]) {
                    vias[size_t(v)] = {u, int(k), false, vias[size_t(u)].dador};
                    cola.push_back(v);
                }
        }
        return vias;
    }

    // The actions of that way there, from the start.
    std::vector<Accion> camino(const std::vector<Via> &vias, int nodo) const {
        std::vector<Accion> despues;
        for (Via v = vias[size_t(nodo)];; v = vias[size_t(v.desde)]) {
            if (v.desde < 0)
                return despues;
            despues.insert(despues.begin(), solucion_.pasos(v.desde)[size_t(v.paso)].accion);
            if (!v.dada)
                continue;
            std::vector<Accion> r = solucion_.caminoHasta(v.desde);
            r.insert(r.end(), despues.begin(), despues.end());
            return r;
        }
    }

    // An item given where some play holds it already, unless only by repeating the deed.
    void dado(const QString &donde, const char *objeto, const std::vector<Dado> &dados, const Repite &repite) {
        if (std::none_of(dados.begin(), dados.end(), [](const Dado &d) { return d.tenido; }))
            return;
        const QString mejorNo = QStringLiteral("so \"Mejor no.\" replaces its lines");
        if (std::all_of(dados.begin(), dados.end(), [](const Dado &d) { return d.tenido; })) {
            falla(donde, QStringLiteral("gives the item \"%1\", which every play reaching it holds already, %2")
                             .arg(de(objeto), mejorNo));
            return;
        }
        const std::vector<Via> vias = ajenos(objeto, repite);
        for (const Dado &d : dados) {
            if (!d.tenido || vias[size_t(d.nodo)].desde == -2)
                continue;
            falla(donde, QStringLiteral("gives the item \"%1\", which some plays hold already (%2), %3: %4, then "
                                        "\"%5\"")
                             .arg(de(objeto), decirDador(vias[size_t(d.nodo)].dador), mejorNo,
                                  decir(camino(vias, d.nodo)), de(d.fila->claves.front())));
            return;
        }
    }

    // A row's items where play answers it; the conversation it starts, noted for its steps.
    void fila(const Orden &o) {
        const std::vector<int> nodos = solucion_.respondida(&o);
        if (nodos.empty() || o.gana)
            return;
        const QString donde = dondeFila(m_, o);
        if (o.quitar && std::none_of(nodos.begin(), nodos.end(), [&](int n) { return tenido(n, o.quitar); }))
            falla(donde, QStringLiteral("takes the item \"%1\", which no play reaching it holds, so it takes "
                                        "nothing")
                             .arg(de(o.quitar)));
        if (o.dar) {
            std::vector<Dado> dados(nodos.size());
            std::transform(nodos.begin(), nodos.end(), dados.begin(), [&](int n) {
                return Dado{n, &o, !mismo(o.quitar, o.dar) && tenido(n, o.dar)};
            });
            dado(donde, o.dar, dados, [&](const Dador &d) {
                return !d.charla && d.orden &&
                       (d.orden == &o || (tabla(d.orden) == tabla(&o) && mismo(d.orden->dar, o.dar)));
            });
        }
        if (const Charla *c = o.charla ? charlaLlamada(m_, o.charla) : nullptr)
            for (int n : nodos)
                empezadas_[c].push_back({n, &o});
    }

    // A conversation's items, step by step, from every row that starts it.
    void charla(const Charla &c) {
        const auto empieza = empezadas_.value(&c);
        std::vector<QStringList> antes;  // held before each step, in each situation it starts in
        for (const auto &[n, o] : empieza) {
            QStringList objetos = sinQuitar(solucion_.situacion(n).objetos, *o);
            if (o->dar && !tiene(objetos, o->dar))
                objetos << de(o->dar);
            antes.push_back(objetos);
        }
        for (size_t k = 0; k < c.pasos.size(); ++k) {
            const char *objeto = c.pasos[k].objeto;
            if (!objeto)
                continue;
            std::vector<Dado> dados;
            for (size_t i = 0; i < empieza.size(); ++i) {
                dados.push_back({empieza[i].first, empieza[i].second, tiene(antes[i], objeto)});
                if (!dados.back().tenido)
                    antes[i] << de(objeto);
            }
            dado(QStringLiteral("charla %1 \"%2\", paso %3")
                     .arg(&c - m_.charlas.data() + 1)
                     .arg(de(c.nombre))
                     .arg(k + 1),
                 objeto, dados, [&](const Dador &d) { return d.charla == &c && d.paso == k; });
        }
    }

    const Mundo &m_;
    const Solucion &solucion_;
    QStringList &problemas_;
    std::map<QString, std::vector<char>> tenidos_;
    // Each conversation's steps, from every row that starts it.
    QHash<const Charla *, std::vector<std::pair<int, const Orden *>>> empezadas_;
};

}  // namespace

// What play reaches, played from the start with every action a player has.
void Revisor::jugar() {
    const Solucion solucion(m_);
    const QString partida = QStringLiteral("partida");
    if (!solucion.completa()) {
        falla(partida, QStringLiteral("play was followed through %1 situations and goes on; what it reaches "
                                      "was not checked")
                           .arg(solucion.estados()));
        return;
    }
    if (!solucion.ganable()) {
        QStringList objetos, marcas(solucion.marcas().begin(), solucion.marcas().end());
        for (const QString &objeto : alcance_.objetos())
            if (solucion.objetos().contains(objeto.toUpper()))
                objetos << objeto;
        marcas.sort();
        falla(partida, QStringLiteral("the case cannot be solved: play reaches %1 of %2 screens, the items %3 "
                                      "and the story flags %4")
                           .arg(solucion.pantallas().size())
                           .arg(m_.pantallas.size())
                           .arg(unaLista(objetos), unaLista(marcas)));
    }
    auto filas = [&](const std::vector<Orden> &ordenes) {
        for (const Orden &o : ordenes)
            if (!solucion.alcanzada(&o) && !o.inalcanzable)
                falla(dondeFila(m_, o), QStringLiteral("no play reaches it"));
    };
    filas(m_.globales);
    for (const Pantalla &p : m_.pantallas)
        filas(p.ordenes);
    for (size_t k = 0; k < m_.charlas.size(); ++k)
        if (!solucion.alcanzada(&m_.charlas[k]))
            falla(QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(m_.charlas[k].nombre)),
                  QStringLiteral("no play reaches it"));
    for (const QString &objeto : alcance_.objetos())
        if (!solucion.objetos().contains(objeto.toUpper()))
            falla(QStringLiteral("objeto \"%1\"").arg(objeto), QStringLiteral("no play gets it"));
    objetosEnJuego(solucion);
    for (const Solucion::Callejon &c : solucion.callejones()) {
        const Accion &ultima = c.acciones.back();
        if (ultima.tipo == Accion::Tipo::Frase && ultima.orden && ultima.orden->sinSalida)
            continue;
        falla(QStringLiteral("pantalla %1").arg(ultima.desde),
              QStringLiteral("%1 leads into a dead end: after it the case can no longer be solved (the shortest "
                             "way in: %2)")
                  .arg(decir(ultima), decir(c.acciones)));
    }
    if (solucion.estados() > Pistas::kAdelante)
        falla(partida, QStringLiteral("play reaches %1 situations, more than the hints' search ahead explores "
                                      "(Pistas::kAdelante, %2): the first hint would wait for a whole search; raise it")
                           .arg(solucion.estados())
                           .arg(Pistas::kAdelante));
}

void Revisor::objetosEnJuego(const Solucion &solucion) { RepasoDeObjetos(m_, solucion, problemas).revisar(); }

}  // namespace analisis
