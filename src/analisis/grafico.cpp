// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico.h"

#include "../core/clave.h"
#include "alcance.h"
#include "solucion.h"

#include <QHash>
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
};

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
    }

    QString texto() {
        r_ = cabecera();
        for (size_t k = 0; k < hitos_.size(); ++k)
            nodo(hitos_[k], QStringLiteral("p%1").arg(k));
        for (size_t k = 0; k < flechas_.size(); ++k)
            nodo(flechas_[k], QStringLiteral("f%1").arg(k));
        for (size_t k = 0; k < hitos_.size(); ++k)
            necesita(hitos_[k], QStringLiteral("p%1").arg(k));
        for (size_t k = 0; k < flechas_.size(); ++k)
            necesita(flechas_[k], QStringLiteral("f%1").arg(k));
        r_ += QStringLiteral("}\n");
        return r_;
    }

private:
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

    // The graph's settings, the legend and where play starts.
    QString cabecera() const {
        QString r = QStringLiteral(
            "digraph caso {\n"
            "  graph [rankdir=TB, fontname=\"Liberation Sans\", fontsize=13, labelloc=b, nodesep=0.3, "
            "ranksep=0.45, label=\"yellow: gains an item   blue: sets a story flag   green: opens a place   "
            "gold: wins   red: leads into a dead end   grey, dashed: no play reaches it\"];\n"
            "  node [shape=box, style=\"rounded,filled\", fontname=\"Liberation Sans\", fontsize=12, "
            "fillcolor=white];\n"
            "  edge [fontname=\"Liberation Sans\", fontsize=10, color=\"#555555\", fontcolor=\"#333333\"];\n");
        QStringList empieza{QStringLiteral("start: ") + lugar(inicio_.pantalla)};
        for (const QString &o : inicio_.objetos)
            empieza << QStringLiteral("+ ") + o;
        for (const QString &m : inicio_.marcas)
            empieza << QStringLiteral("flag ") + m;
        r += QStringLiteral("  inicio [label=%1, shape=ellipse];\n").arg(cita(empieza.join(u'\n')));
        return r;
    }

    // A step's box: its sentence, where, and what it does.
    QStringList etiqueta(const Hito &h) const {
        QStringList l{h.frase,
                      h.pantalla ? QStringLiteral("(%1)").arg(lugar(h.pantalla)) : QStringLiteral("(anywhere)")};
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
        r_ += QStringLiteral("  %1 [label=%2, fillcolor=\"%3\"%4];\n").arg(id, cita(l.join(u'\n')), color, extra);
    }

    // What a step needs, from the steps that provide it; each edge once.
    void arista(const QString &desde, const QString &hasta, const QString &que) {
        const QString linea = QStringLiteral("  %1 -> %2 [label=%3];\n").arg(desde, hasta, cita(que));
        if (!hechas_.contains(linea))
            r_ += linea;
        hechas_ << linea;
    }
    void necesita(const Hito &h, const QString &id) {
        for (const QString &o : h.usa) {
            if (inicio_.objetos.contains(o, Qt::CaseInsensitive))
                arista(QStringLiteral("inicio"), id, o);
            for (size_t k = 0; k < hitos_.size(); ++k)
                if (hitos_[k].da.contains(o, Qt::CaseInsensitive) && &hitos_[k] != &h)
                    arista(QStringLiteral("p%1").arg(k), id, o);
        }
        if (h.orden && h.orden->si) {
            const QString m = de(h.orden->si);
            if (inicio_.marcas.contains(m))
                arista(QStringLiteral("inicio"), id, m);
            for (size_t k = 0; k < hitos_.size(); ++k)
                if (hitos_[k].marca.contains(m) && &hitos_[k] != &h)
                    arista(QStringLiteral("p%1").arg(k), id, QStringLiteral("flag ") + m);
        }
        if (const Orden *puerta = abridor_.value(h.pantalla); puerta && porFila_.contains(puerta) && puerta != h.orden)
            arista(QStringLiteral("p%1").arg(porFila_.value(puerta)), id, lugar(h.pantalla));
    }

    const Mundo &mundo_;
    const Solucion &solucion_;
    const Situacion &inicio_;
    std::vector<Hito> hitos_;
    std::vector<Hito> flechas_;  // arrows into a dead end
    QHash<const Orden *, size_t> porFila_;
    QHash<int, const Orden *> abridor_;
    QSet<QString> hechas_;
    QString r_;
};

}  // namespace

QString graficoDelCaso(const Mundo &mundo, const Solucion &solucion) { return Trazado(mundo, solucion).texto(); }

}  // namespace analisis
