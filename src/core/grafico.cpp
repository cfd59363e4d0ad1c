// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico.h"

#include "alcance.h"
#include "clave.h"
#include "solucion.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>

namespace nucleo {

namespace {

// A null text from the script reads as an empty string.
QString de(const char *texto) { return texto ? QString::fromUtf8(texto) : QString(); }

// Quoted for dot.
QString cita(QString s) {
    // Backslashes are escaped first, so the ones added for quotes are not doubled. Newlines become
    // \n, which dot shows as line breaks in a label. Example: a"b becomes "a\"b".
    s.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\"")).replace(u'\n', QLatin1String("\\n"));
    return u'"' + s + u'"';
}

// Those of `a` that `b` lacks, ignoring case as items are compared.
QStringList menos(const QStringList &a, const QStringList &b) {
    // The order of a is kept. Example: a = {Key, Map} and b = {key} give {Map}.
    QStringList r;
    for (const QString &x : a)
        if (!b.contains(x, Qt::CaseInsensitive))
            r << x;
    return r;
}

// Appending only what is missing keeps a free of case-insensitive duplicates.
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
    // nodo() checks these flags in the order inalcanzable, callejon, gana, so only one of them
    // sets a node's colour.
    bool gana = false, callejon = false, inalcanzable = false;
};

}  // namespace

QString graficoDelCaso(const Mundo &mundo, const Solucion &solucion) {
    // Situation 0 of the solution is where play starts: its screen, items and flags.
    const Situacion &inicio = solucion.situacion(0);
    // The screen's place name, or "pantalla N" when the screen or its name is missing.
    auto lugar = [&](int n) {
        const Pantalla *p = mundo.pantalla(n);
        return p && p->lugar ? de(p->lugar) : QStringLiteral("pantalla %1").arg(n);
    };
    // A row counts as global when its address lies inside mundo.globales' storage; the empty check
    // keeps data() of an empty vector out of the comparison.
    auto global = [&](const Orden *o) {
        return !mundo.globales.empty() && o >= mundo.globales.data() &&
               o < mundo.globales.data() + mundo.globales.size();
    };

    // The steps, in the order play first reaches them.
    std::vector<Hito> hitos;
    QHash<const Orden *, size_t> porFila;
    // There is one Hito per script row, keyed by the row's address. Later reaches of the same row
    // return the same entry, so their effects merge. Callers use the returned reference before
    // asking for another step, because a push can move the vector.
    auto hito = [&](const Orden *o, const QString &frase, int pantalla) -> Hito & {
        if (const auto i = porFila.constFind(o); i != porFila.constEnd())
            return hitos[*i];
        porFila.insert(o, hitos.size());
        // Global rows get screen 0, which is shown as anywhere. The sentence kept is that of the
        // first reach.
        Hito h{.frase = frase, .orden = o, .pantalla = global(o) ? 0 : pantalla};
        if (o->charla)
            h.charla = de(o->charla);
        hitos.push_back(h);
        return hitos.back();
    };
    // Walks every state of the solution and each step leaving it.
    for (int u = 0; u < solucion.estados(); ++u)
        for (const Solucion::Paso &p : solucion.pasos(u)) {
            const Accion &a = p.accion;
            // Only sentences answered by a script row become steps here; arrows and other actions
            // are skipped.
            if (a.tipo != Accion::Tipo::Frase || !a.orden)
                continue;
            const Situacion &antes = solucion.situacion(u);
            QStringList da, quita, marca;
            // With no destination state (negative), the differences stay empty and no door is
            // counted.
            if (p.destino >= 0) {
                const Situacion &despues = solucion.situacion(p.destino);
                da = menos(despues.objetos, antes.objetos);
                quita = menos(antes.objetos, despues.objetos);
                marca = menos(despues.marcas, antes.marcas);
            }
            const int abre = p.destino >= 0 ? a.orden->pantalla : 0;
            // A step that only loses items, or changes nothing, gets no node. A row that only
            // writes lines is one example.
            if (da.isEmpty() && marca.isEmpty() && !abre && !a.gana)
                continue;
            Hito &h = hito(a.orden, a.frase, a.desde);
            // Items the sentence names become what the step uses; necesita() turns them into edges
            // from whoever gives them.
            for (const Nombrable &n : a.nombres)
                if (n.origen == Origen::Objeto)
                    unir(h.usa, {n.nombre});
            unir(h.da, da);
            unir(h.quita, quita);
            unir(h.marca, marca);
            // The first door a row is seen to open is kept.
            h.abre = h.abre ? h.abre : abre;
            h.gana = h.gana || a.gana;
        }

    // Where play goes wrong for good: the step after which the case can no
    // longer be solved (an arrow too).
    std::vector<Hito> flechas;
    for (const Solucion::Callejon &c : solucion.callejones()) {
        // The last action of a dead end is the one after which the case can no longer be solved.
        const Accion &a = c.acciones.back();
        if (a.tipo == Accion::Tipo::Frase && a.orden) {
            Hito &h = hito(a.orden, a.frase, a.desde);
            h.callejon = true;
            for (const Nombrable &n : a.nombres)
                if (n.origen == Origen::Objeto)
                    unir(h.usa, {n.nombre});
            // For a dead-end row, the item lost is read from the row itself, since no state
            // difference was taken.
            if (a.orden->quitar)
                unir(h.quita, {de(a.orden->quitar)});
        } else if (a.tipo == Accion::Tipo::Flecha) {
            // Dead-end arrows have no script row, so necesita() can link them only by the door
            // that opens their screen.
            flechas.push_back({.frase = QStringLiteral("the %1 arrow to %2")
                                            .arg(a.lado == Lado::Derecha ? "right" : "left", lugar(a.hasta)),
                               .pantalla = a.desde,
                               .callejon = true});
        }
    }

    // Rows that would do something, which no play reaches.
    QStringList objetosDelMundo;
    // A row is listed when no play reaches it, it has a key, and it has some effect. Its first key
    // stands as its sentence.
    auto sinAlcanzar = [&](const std::vector<Orden> &ordenes, int n) {
        for (const Orden &o : ordenes) {
            if (solucion.alcanzada(&o) || o.claves.empty() ||
                !(o.dar || o.marca || o.pantalla || o.gana || o.charla || o.quitar))
                continue;
            Hito &h = hito(&o, de(o.claves.front()), n);
            h.inalcanzable = true;
            // ordenPara matches keys against upper-cased sentences, so each item is upper-cased to
            // compare with the key's names. It is kept in its own spelling.
            for (const QString &nombre : partir(mundo.verbos, de(o.claves.front())).nombres)
                for (const QString &objeto : objetosDelMundo)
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
    };
    {
        // This gathers every item the world can hand out: those held at the start, those gained in
        // play, those in rows' dar, and those handed over in conversation steps.
        QStringList todos = inicio.objetos;
        for (const Hito &h : hitos)
            unir(todos, h.da);
        for (const Orden &o : mundo.globales)
            if (o.dar)
                unir(todos, {de(o.dar)});
        for (const Pantalla &p : mundo.pantallas)
            for (const Orden &o : p.ordenes)
                if (o.dar)
                    unir(todos, {de(o.dar)});
        for (const Charla &c : mundo.charlas)
            for (const Paso &p : c.pasos)
                if (p.objeto)
                    unir(todos, {de(p.objeto)});
        // This must be filled before sinAlcanzar runs, because the lambda reads objetosDelMundo by
        // reference.
        objetosDelMundo = todos;
    }
    sinAlcanzar(mundo.globales, 0);
    for (int n = 1; n <= int(mundo.pantallas.size()); ++n)
        sinAlcanzar(mundo.pantalla(n)->ordenes, n);

    // The door that opens each place: the last on the way there from where
    // play starts that takes the fewest doors (arrows are free). None for
    // the places the arrows reach from there.
    QHash<int, const Orden *> abridor;
    {
        QSet<int> vistas;
        // A search where doors cost one and arrows cost nothing. Arrow targets go to the front of
        // the queue, so the first visit to a place is by the fewest doors. Example: A, an arrow to
        // B, then door d to C. C is opened by d, and B has no door.
        std::deque<std::pair<int, const Orden *>> cola{{inicio.pantalla, nullptr}};
        while (!cola.empty()) {
            const auto [n, puerta] = cola.front();
            cola.pop_front();
            // A screen already seen, or one the world lacks, is skipped.
            if (vistas.contains(n) || !mundo.pantalla(n))
                continue;
            vistas << n;
            abridor.insert(n, puerta);
            for (const Camino &c : caminos(mundo, n)) {
                if (c.puerta)
                    cola.push_back({c.destino, c.puerta});
                else
                    cola.push_front({c.destino, puerta});
            }
        }
    }

    QString r;
    // The graph's label is the legend for the fill colours nodo() chooses.
    r += QStringLiteral(
        "digraph caso {\n"
        "  graph [rankdir=TB, fontname=\"Liberation Sans\", fontsize=13, labelloc=b, nodesep=0.3, "
        "ranksep=0.45, label=\"yellow: gains an item   blue: sets a story flag   green: opens a place   "
        "gold: wins   red: leads into a dead end   grey, dashed: no play reaches it\"];\n"
        "  node [shape=box, style=\"rounded,filled\", fontname=\"Liberation Sans\", fontsize=12, "
        "fillcolor=white];\n"
        "  edge [fontname=\"Liberation Sans\", fontsize=10, color=\"#555555\", fontcolor=\"#333333\"];\n");
    // The start node lists the starting place, the items held and the flags set.
    QStringList empieza{QStringLiteral("start: ") + lugar(inicio.pantalla)};
    for (const QString &o : inicio.objetos)
        empieza << QStringLiteral("+ ") + o;
    for (const QString &m : inicio.marcas)
        empieza << QStringLiteral("flag ") + m;
    r += QStringLiteral("  inicio [label=%1, shape=ellipse];\n").arg(cita(empieza.join(u'\n')));

    // A node's label is its sentence, its place, then what it takes, gives, flags and enters.
    auto nodo = [&](const Hito &h, const QString &id) {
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
        // The colour priority is unreached, dead end, wins, gains an item, sets a flag, opens a
        // place.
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
        r += QStringLiteral("  %1 [label=%2, fillcolor=\"%3\"%4];\n").arg(id, cita(l.join(u'\n')), color, extra);
    };
    for (size_t k = 0; k < hitos.size(); ++k)
        nodo(hitos[k], QStringLiteral("p%1").arg(k));
    for (size_t k = 0; k < flechas.size(); ++k)
        nodo(flechas[k], QStringLiteral("f%1").arg(k));

    // What each step needs, from the steps that provide it.
    QSet<QString> hechas;
    // Identical edge lines are written once, however many routes produce them.
    auto arista = [&](const QString &desde, const QString &hasta, const QString &que) {
        const QString linea = QStringLiteral("  %1 -> %2 [label=%3];\n").arg(desde, hasta, cita(que));
        if (!hechas.contains(linea))
            r += linea;
        hechas << linea;
    };
    // An item used is linked from the start node when held at the start, and from every other step
    // that gives it.
    auto necesita = [&](const Hito &h, const QString &id) {
        for (const QString &o : h.usa) {
            if (inicio.objetos.contains(o, Qt::CaseInsensitive))
                arista(QStringLiteral("inicio"), id, o);
            for (size_t k = 0; k < hitos.size(); ++k)
                if (hitos[k].da.contains(o, Qt::CaseInsensitive) && &hitos[k] != &h)
                    arista(QStringLiteral("p%1").arg(k), id, o);
        }
        if (h.orden && h.orden->si) {
            const QString m = de(h.orden->si);
            // Flags are compared with their case as written, unlike items.
            if (inicio.marcas.contains(m))
                arista(QStringLiteral("inicio"), id, m);
            for (size_t k = 0; k < hitos.size(); ++k)
                if (hitos[k].marca.contains(m) && &hitos[k] != &h)
                    arista(QStringLiteral("p%1").arg(k), id, QStringLiteral("flag ") + m);
        }
        // value() gives nullptr for a screen with no recorded door, including 0 for global rows.
        // An edge is drawn only when the door's row is itself a step other than this one.
        if (const Orden *puerta = abridor.value(h.pantalla); puerta && porFila.contains(puerta) && puerta != h.orden)
            arista(QStringLiteral("p%1").arg(porFila.value(puerta)), id, lugar(h.pantalla));
    };
    for (size_t k = 0; k < hitos.size(); ++k)
        necesita(hitos[k], QStringLiteral("p%1").arg(k));
    for (size_t k = 0; k < flechas.size(); ++k)
        necesita(flechas[k], QStringLiteral("f%1").arg(k));
    r += QStringLiteral("}\n");
    return r;
}

}  // namespace nucleo
