// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico.h"

#include "../core/clave.h"
#include "alcance.h"
#include "solucion.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <deque>

namespace analisis {

using namespace nucleo;

namespace {

QString de(const char *texto) { return texto ? QString::fromUtf8(texto) : QString(); }

// Quoted for dot.
QString cita(QString s) {
    s.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\"")).replace(u'\n', QLatin1String("\\n"));
    return u'"' + s + u'"';
}

// Those of `a` that `b` lacks, ignoring case as items are compared.
QStringList menos(const QStringList &a, const QStringList &b) {
    QStringList r;
    for (const QString &x : a)
        if (!b.contains(x, Qt::CaseInsensitive))
            r << x;
    return r;
}

void unir(QStringList &a, const QStringList &b) {
    for (const QString &x : b)
        if (!a.contains(x, Qt::CaseInsensitive))
            a << x;
}

// One step of the chart: a row of the script as play answers it.
struct Hito {
    QString frase;
    const Orden *orden = nullptr;
    int pantalla = 0;      // where it is done; 0: on any screen (a global row)
    QStringList usa = {};  // the items its sentence names
    QStringList da = {}, quita = {}, marca = {};
    int abre = 0;  // the screen a door enters
    QString charla = {};
    bool gana = false, callejon = false, inalcanzable = false;
    int enPlan = 0;             // its place among the shortest plan's steps (1 the first); 0: not there
    QStringList alternas = {};  // other sentences that do the same there, drawn in its box
    int igualA = -1;            // the step whose box it joins as an alternative; -1: a box of its own
};

// The lines of each box of a chart as dot has it, without the marks of a
// comparison or of the plan: what tells a step from another.
QSet<QString> cajasDe(const QString &dot) {
    static const QRegularExpression caja(QStringLiteral(R"re(^  [pf]\d+ \[label="((?:[^"\\]|\\.)*)")re"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> r;
    for (const QRegularExpressionMatch &m : caja.globalMatch(dot)) {
        QStringList l = m.captured(1).split(QLatin1String("\\n"));
        l.removeIf(
            [](const QString &x) { return x.startsWith(QLatin1String("plan step ")) || x == QLatin1String("NEW"); });
        r << l.join(u'\n')
                 .replace(QLatin1String("\\\""), QLatin1String("\""))
                 .replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    return r;
}

// The chart as it is drawn: its steps, the door that opens each place, then
// the dot text.
class Trazado {
public:
    Trazado(const Mundo &mundo, const Solucion &solucion)
        : mundo_(mundo), solucion_(solucion), inicio_(solucion.situacion(0)) {
        pasosQueCuentan();
        callejones();
        const QStringList objetos = objetosDelMundo();
        sinAlcanzar(mundo_.globales, 0, objetos);
        for (int n = 1; n <= int(mundo_.pantallas.size()); ++n)
            sinAlcanzar(mundo_.pantalla(n)->ordenes, n, objetos);
        puertas();
        alternativas();
        marcarPlan();
    }

    // `guardado`: an earlier chart in dot, whose steps are compared.
    QString texto(const QString &guardado) {
        const QSet<QString> ahora = guardado.isEmpty() ? QSet<QString>() : cajasDe(texto(QString()));
        antes_ = cajasDe(guardado);
        comparado_ = !guardado.isEmpty();
        hechas_.clear();
        r_ = cabecera(comparado_);
        for (size_t k = 0; k < hitos_.size(); ++k)
            if (hitos_[k].igualA < 0)
                nodo(hitos_[k], id(k));
        for (size_t k = 0; k < flechas_.size(); ++k)
            nodo(flechas_[k], QStringLiteral("f%1").arg(k));
        for (size_t k = 0; k < hitos_.size(); ++k)
            necesita(hitos_[k], id(k));
        for (size_t k = 0; k < flechas_.size(); ++k)
            necesita(flechas_[k], QStringLiteral("f%1").arg(k));
        QStringList idos(antes_.begin(), antes_.end());
        idos.sort();
        int n = 0;
        for (const QString &caja : idos)
            if (!ahora.contains(caja))
                r_ += QStringLiteral(
                          "  g%1 [label=%2, fillcolor=\"white\", style=\"rounded,filled,dashed\", "
                          "color=\"#c01c28\", fontcolor=\"#c01c28\"];\n")
                          .arg(n++)
                          .arg(cita(QStringLiteral("GONE\n") + caja));
        r_ += QStringLiteral("}\n");
        return r_;
    }

private:
    QString id(size_t k) const { return QStringLiteral("p%1").arg(hitos_[k].igualA < 0 ? int(k) : hitos_[k].igualA); }

    // Steps on the same screen that use the same items and do the same
    // (the two orders of "Usar Papel con Sangre"): one box, either will do.
    void alternativas() {
        for (size_t k = 0; k < hitos_.size(); ++k)
            for (size_t j = 0; j < k && hitos_[k].igualA < 0; ++j)
                if (hitos_[j].igualA < 0 && mismoEfecto(hitos_[j], hitos_[k])) {
                    hitos_[k].igualA = int(j);
                    hitos_[j].alternas << hitos_[k].frase;
                }
    }
    static bool mismoEfecto(const Hito &a, const Hito &b) {
        auto igual = [](QStringList x, QStringList y) {
            for (QStringList *l : {&x, &y}) {
                for (QString &s : *l)
                    s = s.toUpper();
                l->sort();
            }
            return x == y;
        };
        return !a.inalcanzable && !b.inalcanzable && !a.callejon && !b.callejon && a.pantalla == b.pantalla &&
               a.abre == b.abre && a.gana == b.gana && a.charla == b.charla && igual(a.usa, b.usa) &&
               igual(a.da, b.da) && igual(a.quita, b.quita) && igual(a.marca, b.marca);
    }

    // The shortest plan's steps, numbered in its order.
    void marcarPlan() {
        int n = 0;
        for (const Accion &a : solucion_.plan())
            if (a.tipo == Accion::Tipo::Frase && porFila_.contains(a.orden)) {
                Hito &h = hitos_[porFila_.value(a.orden)];
                Hito &caja = h.igualA < 0 ? h : hitos_[size_t(h.igualA)];
                if (!caja.enPlan)
                    caja.enPlan = ++n;
            }
    }

    QString lugar(int n) const {
        const Pantalla *p = mundo_.pantalla(n);
        return p && p->lugar ? de(p->lugar) : QStringLiteral("pantalla %1").arg(n);
    }
    bool global(const Orden *o) const {
        return !mundo_.globales.empty() && o >= mundo_.globales.data() &&
               o < mundo_.globales.data() + mundo_.globales.size();
    }

    // The step of that row, made on first sight: steps keep the order play first reaches them.
    Hito &hito(const Orden *o, const QString &frase, int pantalla) {
        if (const auto i = porFila_.constFind(o); i != porFila_.constEnd())
            return hitos_[*i];
        porFila_.insert(o, hitos_.size());
        Hito h{.frase = frase, .orden = o, .pantalla = global(o) ? 0 : pantalla};
        if (o->charla)
            h.charla = de(o->charla);
        hitos_.push_back(h);
        return hitos_.back();
    }

    // The rows play answers that gain an item, set a flag, open a place or win.
    void pasosQueCuentan() {
        for (int u = 0; u < solucion_.estados(); ++u)
            for (const Solucion::Transicion &p : solucion_.pasos(u))
                if (p.accion.tipo == Accion::Tipo::Frase && p.accion.orden)
                    paso(solucion_.situacion(u), p);
    }
    void paso(const Situacion &antes, const Solucion::Transicion &p) {
        const Accion &a = p.accion;
        QStringList da, quita, marca;
        if (p.destino >= 0) {
            const Situacion &despues = solucion_.situacion(p.destino);
            da = menos(despues.objetos, antes.objetos);
            quita = menos(antes.objetos, despues.objetos);
            marca = menos(despues.marcas, antes.marcas);
        }
        const int abre = p.destino >= 0 ? a.orden->pantalla : 0;
        if (da.isEmpty() && marca.isEmpty() && !abre && !a.gana)
            return;
        Hito &h = hito(a.orden, a.frase, a.desde);
        usados(h, a);
        unir(h.da, da);
        unir(h.quita, quita);
        unir(h.marca, marca);
        h.abre = h.abre ? h.abre : abre;
        h.gana = h.gana || a.gana;
    }
    static void usados(Hito &h, const Accion &a) {
        for (const Nombrable &n : a.nombres)
            if (n.origen == Origen::Objeto)
                unir(h.usa, {n.nombre});
    }

    // Where play goes wrong for good: the step after which the case can no
    // longer be solved (an arrow too).
    void callejones() {
        for (const Solucion::Callejon &c : solucion_.callejones()) {
            const Accion &a = c.acciones.back();
            if (a.tipo == Accion::Tipo::Frase && a.orden) {
                Hito &h = hito(a.orden, a.frase, a.desde);
                h.callejon = true;
                usados(h, a);
                if (a.orden->quitar)
                    unir(h.quita, {de(a.orden->quitar)});
            } else if (a.tipo == Accion::Tipo::Flecha) {
                flechas_.push_back({.frase = QStringLiteral("the %1 arrow to %2")
                                                 .arg(a.lado == Lado::Derecha ? "right" : "left", lugar(a.hasta)),
                                    .pantalla = a.desde,
                                    .callejon = true});
            }
        }
    }

    // Every item the case knows: held at the start, gained by a step, given by a row or a conversation.
    QStringList objetosDelMundo() const {
        QStringList todos = inicio_.objetos;
        for (const Hito &h : hitos_)
            unir(todos, h.da);
        for (const Orden &o : mundo_.globales)
            if (o.dar)
                unir(todos, {de(o.dar)});
        for (const Pantalla &p : mundo_.pantallas)
            for (const Orden &o : p.ordenes)
                if (o.dar)
                    unir(todos, {de(o.dar)});
        for (const Charla &c : mundo_.charlas)
            for (const Paso &p : c.pasos)
                if (p.objeto)
                    unir(todos, {de(p.objeto)});
        return todos;
    }

    // Rows that would do something, which no play reaches.
    void sinAlcanzar(const std::vector<Orden> &ordenes, int n, const QStringList &objetos) {
        for (const Orden &o : ordenes) {
            if (solucion_.alcanzada(&o) || o.claves.empty() || !(o.pantalla || haceMasQueViajar(o)))
                continue;
            Hito &h = hito(&o, de(o.claves.front()), n);
            h.inalcanzable = true;
            for (const QString &nombre : partir(mundo_.verbos, de(o.claves.front())).nombres)
                for (const QString &objeto : objetos)
                    if (objeto.toUpper() == nombre)
                        unir(h.usa, {objeto});
            if (o.dar)
                unir(h.da, {de(o.dar)});
            if (o.quitar)
                unir(h.quita, {de(o.quitar)});
            if (o.marca)
                unir(h.marca, {de(o.marca)});
            h.abre = o.pantalla;
            h.gana = o.gana;
        }
    }

    // The door that opens each place: the last on the way there from where
    // play starts that takes the fewest doors (arrows are free). None for
    // the places the arrows reach from there.
    void puertas() {
        QSet<int> vistas;
        std::deque<std::pair<int, const Orden *>> cola{{inicio_.pantalla, nullptr}};
        while (!cola.empty()) {
            const auto [n, puerta] = cola.front();
            cola.pop_front();
            if (vistas.contains(n) || !mundo_.pantalla(n))
                continue;
            vistas << n;
            abridor_.insert(n, puerta);
            for (const Camino &c : caminos(mundo_, n)) {
                if (c.puerta)
                    cola.push_back({c.destino, c.puerta});
                else
                    cola.push_front({c.destino, puerta});
            }
        }
    }

    // The graph's settings, the legend and where play starts; `comparado`:
    // with the marks of a comparison.
    QString cabecera(bool comparado) const {
        QString r =
            QStringLiteral(
                "digraph caso {\n"
                "  graph [rankdir=TB, fontname=\"Liberation Sans\", fontsize=13, labelloc=b, nodesep=0.3, "
                "ranksep=0.45, label=\"yellow: gains an item   blue: sets a story flag   green: opens a place   "
                "gold: wins   red: leads into a dead end   grey, dashed: no play reaches it\\n"
                "thick blue outline: a step of the shortest plan, numbered   \\\"or\\\": alternatives, either will "
                "do%1\"];\n"
                "  node [shape=box, style=\"rounded,filled\", fontname=\"Liberation Sans\", fontsize=12, "
                "fillcolor=white];\n"
                "  edge [fontname=\"Liberation Sans\", fontsize=10, color=\"#555555\", fontcolor=\"#333333\"];\n")
                .arg(comparado ? QStringLiteral("\\ndouble outline, NEW: not in the chart kept in docs/   red, "
                                                "dashed, GONE: in it, no longer here")
                               : QString());
        QStringList empieza{QStringLiteral("start: ") + lugar(inicio_.pantalla)};
        for (const QString &o : inicio_.objetos)
            empieza << QStringLiteral("+ ") + o;
        for (const QString &m : inicio_.marcas)
            empieza << QStringLiteral("flag ") + m;
        r += QStringLiteral("  inicio [label=%1, shape=ellipse];\n").arg(cita(empieza.join(u'\n')));
        return r;
    }

    // A step's box: its sentence and its alternatives, where, and what it does.
    QStringList etiqueta(const Hito &h) const {
        QStringList l{h.frase};
        for (const QString &otra : h.alternas)
            l << QStringLiteral("or ") + otra;
        l << (h.pantalla ? QStringLiteral("(%1)").arg(lugar(h.pantalla)) : QStringLiteral("(anywhere)"));
        if (!h.charla.isEmpty())
            l << QStringLiteral("conversation \"%1\"").arg(h.charla);
        for (const QString &o : h.quita)
            l << QStringLiteral("- ") + o;
        for (const QString &o : h.da)
            l << QStringLiteral("+ ") + o;
        for (const QString &m : h.marca)
            l << QStringLiteral("flag ") + m;
        if (h.abre)
            l << QStringLiteral("enters ") + lugar(h.abre);
        if (h.gana)
            l << QStringLiteral("WINS");
        return l;
    }
    // Marked new when its box is not in the chart compared with.
    void nodo(const Hito &h, const QString &id) {
        QStringList l = etiqueta(h);
        QString color = QStringLiteral("white"), extra;
        if (h.inalcanzable) {
            color = QStringLiteral("#d9d9d9");
            extra = QStringLiteral(", style=\"rounded,filled,dashed\", fontcolor=\"#555555\"");
        } else if (h.callejon) {
            color = QStringLiteral("#f28b82");
            l << QStringLiteral("dead end after it");
        } else if (h.gana) {
            color = QStringLiteral("#ffd24d");
            extra = QStringLiteral(", penwidth=2");
        } else if (!h.da.isEmpty()) {
            color = QStringLiteral("#fff2b3");
        } else if (!h.marca.isEmpty()) {
            color = QStringLiteral("#cfe3ff");
        } else if (h.abre) {
            color = QStringLiteral("#d5f0d0");
        }
        const bool nuevo = comparado_ && !antes_.contains(l.join(u'\n'));
        if (h.enPlan) {
            l << QStringLiteral("plan step %1").arg(h.enPlan);
            extra.remove(QStringLiteral(", penwidth=2"));
            extra += QStringLiteral(", color=\"#1c71d8\", penwidth=3");
        }
        if (nuevo) {
            l << QStringLiteral("NEW");
            extra += QStringLiteral(", peripheries=2");
        }
        r_ += QStringLiteral("  %1 [label=%2, fillcolor=\"%3\"%4];\n").arg(id, cita(l.join(u'\n')), color, extra);
    }

    // What a step needs, from the steps that provide it; each edge once.
    void arista(const QString &desde, const QString &hasta, const QString &que) {
        const QString linea = QStringLiteral("  %1 -> %2 [label=%3];\n").arg(desde, hasta, cita(que));
        if (!hechas_.contains(linea))
            r_ += linea;
        hechas_ << linea;
    }
    void necesita(const Hito &h, const QString &aqui) {
        for (const QString &o : h.usa) {
            if (inicio_.objetos.contains(o, Qt::CaseInsensitive))
                arista(QStringLiteral("inicio"), aqui, o);
            for (size_t k = 0; k < hitos_.size(); ++k)
                if (hitos_[k].da.contains(o, Qt::CaseInsensitive) && id(k) != aqui)
                    arista(id(k), aqui, o);
        }
        if (h.orden && h.orden->si) {
            const QString m = de(h.orden->si);
            if (inicio_.marcas.contains(m))
                arista(QStringLiteral("inicio"), aqui, m);
            for (size_t k = 0; k < hitos_.size(); ++k)
                if (hitos_[k].marca.contains(m) && id(k) != aqui)
                    arista(id(k), aqui, QStringLiteral("flag ") + m);
        }
        if (const Orden *puerta = abridor_.value(h.pantalla); puerta && porFila_.contains(puerta) && puerta != h.orden)
            arista(id(porFila_.value(puerta)), aqui, lugar(h.pantalla));
    }

    const Mundo &mundo_;
    const Solucion &solucion_;
    const Situacion &inicio_;
    std::vector<Hito> hitos_;
    std::vector<Hito> flechas_;  // arrows into a dead end
    QHash<const Orden *, size_t> porFila_;
    QHash<int, const Orden *> abridor_;
    QSet<QString> hechas_;
    QSet<QString> antes_;     // the boxes of the chart compared with
    bool comparado_ = false;  // there is one
    QString r_;
};

}  // namespace

QString graficoDelCaso(const Mundo &mundo, const Solucion &solucion, const QString &guardado) {
    return Trazado(mundo, solucion).texto(guardado);
}

}  // namespace analisis
