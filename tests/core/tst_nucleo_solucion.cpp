// SPDX-License-Identifier: GPL-3.0-or-later
// The plot found by playing: on a small world of two screens, the shortest
// way to win, the next step from anywhere on it, dead ends, what no play
// reaches and the bound of the search; and the content's check saying each
// as one located sentence. The real game is solved too.
#include "content/contenido.h"
#include "core/grafico.h"
#include "core/partida.h"
#include "core/revision.h"
#include "core/solucion.h"
#include "dibujos_reales.h"
#include "jugada.h"
#include "partida_de_ensayo.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace nucleo;

// Changes the small world; returns what the check must say of it.
using Enmienda = std::function<QStringList(Mundo &)>;
// Registering the std::function type is what lets revisado_data put a change to the world into a
// QTest data column and lets revisado take it back out with QFETCH.
Q_DECLARE_METATYPE(Enmienda)

namespace {

// A cellar with a box and a trapdoor, a roof with a neighbour who hands over
// a key once; the cat in the box wins. The check finds nothing in it.
Mundo pequeno() {
    // Each call builds a fresh world, so a case can change its copy without touching any other
    // case. Screens are numbered from 1, so the start on screen 1 is the cellar and a door or walk
    // to 2 reaches the roof. The key comes only from the last step of the "vecino" conversation,
    // which also sets the flag "charlado". The box row takes the key and gives the cat, and
    // winning needs both the cat and that flag.
    return Mundo{
        .pantallas =
            {
                {
                    .fondo = "sotano",
                    .lugar = "Sótano",
                    .limites = {300, 5000},
                    .adelante = {.destino = 2, .llegada = 1000},
                    .cosas = {{"Caja", {1000, 2000, 1000, 2000}},
                              {.nombre = "Trampilla", .caja = {3000, 3500, 500, 900}, .cierra = true}},
                    .ordenes =
                        {
                            {.claves = {"TOCAR CAJA CON LINTERNA"}, .lineas = {"Hay un gato dentro.", "Duerme."}},
                            {.claves = {"TOCAR TRAMPILLA"},
                             .lineas = {"Subo por la trampilla."},
                             .pantalla = 2,
                             .llegada = 600},
                            {.claves = {"TOCAR CAJA CON LLAVE", "TOCAR LLAVE CON CAJA"},
                             .si = "charlado",
                             .lineas = {"Abierta."},
                             .quitar = "Llave",
                             .dar = "Gato"},
                        },
                },
                {
                    .fondo = "azotea",
                    .lugar = "Azotea",
                    .limites = {400, 6000},
                    .atras = {.destino = 1, .llegada = 4400},
                    .cosas = {{.nombre = "Vecino", .caja = {2000, 2600, 800, 2400}, .cierra = true}},
                    .ordenes =
                        {
                            {.claves = {"TOCAR VECINO"}, .si = "charlado", .lineas = {"Ya hablamos."}},
                            {.claves = {"TOCAR VECINO"}, .charla = "vecino"},
                            {.claves = {"TOCAR GATO CON VECINO"}, .si = "charlado", .gana = true},
                        },
                },
            },
        .globales = {},
        .verbos = {{"Tocar", "Tocar ", 2, "verboTocar", "tocar3", "tocar2", " con "}},
        .charlas = {{.nombre = "vecino",
                     .otro = "Vecino",
                     .pasos = {{Habla::Detective, {"¿Tiene una llave?"}},
                               {.quien = Habla::Otro, .lineas = {"Tome.", "Y no vuelva."}, .objeto = "Llave"}},
                     .marca = "charlado"}},
        .detective = "Yo",
        .comodines = {},
        .mentiras = {},
        .negativas = {"No.", "Ni hablar."},
        .muerto = {"Nadie", 1000, 1500, 3000, {4000, 4500, 2000, 3000}},
        .inicio = {.pantalla = 1, .left = 2000, .top = 1500, .mensaje = "Hola.", .objeto = "Linterna"},
        .bordeDerecho = 8000,
        .bordeIzquierdo = 500,
        .pistas = {.ir = "A %1.",
                   .volver = "A %1 otra vez.",
                   .fijarse = "Aquí: %1.",
                   .encima = "Encima.",
                   .una = "Con %1.",
                   .dos = "%1 y %2.",
                   .frase = "Probaré: %1.",
                   .derecha = "Por la derecha, a %1.",
                   .izquierda = "Por la izquierda, a %1.",
                   .puerta = "Por %1, luego %2.",
                   .charla = "La charla primero.",
                   .perdida = "Perdido."},
    };
}

// These are the drawing names handed to revisar as the ones that exist: both backgrounds and the
// verb's picture strings. pequenoSano shows that the unchanged small world checks clean against
// exactly this set.
const QSet<QString> kDibujos = {"sotano", "azotea", "tocar3", "tocar2", " con "};

// The shortest way to win the small world.
const QStringList kPlan = {"Tocar Trampilla",      "Tocar Vecino",    "← 1",
                           "Tocar Caja con Llave", "Tocar Trampilla", "Tocar Gato con Vecino"};

// Renders an action the way kPlan spells it. A sentence is shown as its own text. A walk is shown
// as an arrow for its side plus the screen it reaches: "← 1" walks left from the roof back into
// the cellar.
QString texto(const Accion &a) {
    if (a.tipo == Accion::Tipo::Frase)
        return a.frase;
    return QStringLiteral("%1 %2").arg(a.lado == Lado::Derecha ? "→" : "←").arg(a.hasta);
}

// Turning a whole plan into strings lets a single QCOMPARE show the first action where two plans
// part.
QStringList textos(const std::vector<Accion> &acciones) {
    QStringList r;
    for (const Accion &a : acciones)
        r << texto(a);
    return r;
}

// Finds the row on screen n (1-based, hence n - 1) whose first key is clave and whose condition is
// si. qstrcmp counts two null pointers as equal, so the default picks the row with no condition:
// fila(m, 2, "TOCAR VECINO") is the roof's second row, not its first.
Orden *fila(Mundo &m, int n, const char *clave, const char *si = nullptr) {
    for (Orden &o : m.pantallas[size_t(n - 1)].ordenes)
        if (qstrcmp(o.claves.front(), clave) == 0 && qstrcmp(o.si, si) == 0)
            return &o;
    // qFatal does not return, so a case that names a row the world lacks stops the whole run
    // instead of leaving the world unchanged.
    qFatal("no row \"%s\" on screen %d", clave, n);
}

// The chart's steps and what each needs, as "step -> step: need", each step
// by its sentence (the first line of its label), and each step's colour.
struct Grafico {
    // One entry per edge in file order: the needing step's sentence, then the step it needs, then
    // the edge label (an item, or "flag" and a flag name).
    QStringList aristas;
    // The colours are keyed by sentence rather than node id, so the test can ask for a step's
    // colour by the words a player types.
    QMap<QString, QString> colores;
};
// Reads the DOT text one line at a time. A node must come before any edge that uses it, because
// edge ends are looked up in the sentences gathered so far. An unknown source keeps its node id,
// and an unknown target becomes empty, so either shows up in the compared edge list.
Grafico leerGrafico(const QString &dot) {
    // The label capture stops at the first quote or backslash, so only the text before an escaped
    // line break is kept. "[^\]]*" then skips to fillcolor without leaving the node's brackets.
    // Only lines with exactly two leading spaces match.
    static const QRegularExpression nodo(QStringLiteral(R"re(^  (\w+) \[label="([^"\\]*)[^\]]*fillcolor="([^"]*)")re"));
    // An edge line must match whole, ending in "];", with a label and nothing else in its
    // brackets.
    static const QRegularExpression arista(QStringLiteral(R"re(^  (\w+) -> (\w+) \[label="([^"]*)"\];$)re"));
    QMap<QString, QString> frases;
    Grafico g;
    for (const QString &linea : dot.split(u'\n')) {
        if (const auto n = nodo.match(linea); n.hasMatch()) {
            frases[n.captured(1)] = n.captured(2);
            g.colores[n.captured(2)] = n.captured(3);
        } else if (const auto a = arista.match(linea); a.hasMatch()) {
            // frases.value with the id as its fallback keeps the source readable even if its node
            // line was not matched.
            g.aristas << QStringLiteral("%1 -> %2: %3")
                             .arg(frases.value(a.captured(1), a.captured(1)), frases.value(a.captured(2)),
                                  a.captured(3));
        }
    }
    return g;
}

}  // namespace

// Checks Solucion, which searches every situation play can reach, together with revisar, which
// turns what the search finds into located sentences.
class PruebaSolucion : public QObject {
    Q_OBJECT

private slots:
    // The small world as it stands: nothing to say, and the plan.
    void pequenoSano() {
        const Mundo m = pequeno();
        QCOMPARE(revisar(m, kDibujos), QStringList());
        const Solucion s(m);
        // completa means the search ran to its end within the bound (see limite), and ganable
        // means a win was among what it reached.
        QVERIFY(s.completa() && s.ganable());
        QCOMPARE(textos(s.plan()), kPlan);
        QVERIFY(s.plan().back().gana);
        QVERIFY(s.callejones().empty());
        // The second action, "Tocar Vecino", starts the conversation, so that action is marked as
        // one.
        QVERIFY(s.plan()[1].charla);
    }

    // Played by the rules, step by step, the plan wins; at every step the
    // next action from where the game stands is the plan's next.
    void planJugado() {
        const Mundo m = pequeno();
        const Solucion s(m);
        // The test game plays the rules on m, and its window counts the endings reached.
        prueba::PartidaDeEnsayo juego(m);
        Partida &p = juego.partida;
        const std::vector<Accion> plan = s.plan();
        for (size_t k = 0; k < plan.size(); ++k) {
            // The next action is asked for from the live situation after each real move, not read
            // off the stored plan.
            const std::optional<Accion> siguiente = s.siguiente(p.situacion());
            QVERIFY(siguiente);
            QCOMPARE(texto(*siguiente), texto(plan[k]));
            // The plan from the k-th situation is the rest of the plan: 6 actions at the start, 1
            // just before the winning sentence.
            QCOMPARE(textos(s.planDesde(p.situacion())).size(), qsizetype(plan.size() - k));
            // desde and hasta are screen numbers. A sentence without a door leaves the game where
            // it was, so for "Tocar Vecino" both are 2.
            QCOMPARE(p.situacion().pantalla, plan[k].desde);
            prueba::hacer(p, plan[k]);
            QCOMPARE(p.situacion().pantalla, plan[k].hasta);
        }
        // Exactly one ending is painted, by the final sentence.
        QCOMPARE(juego.vista.fines, 1);
        QVERIFY(!s.sinSalida(p.situacion()));
    }

    // From a situation off the plan, the search from there finds the way back.
    void desdeOtraSituacion() {
        const Mundo m = pequeno();
        // Standing on the roof with the flashlight and the key and with "charlado" set is where
        // the plan stands after "Tocar Vecino". That is why the rest of the plan is kPlan.mid(2).
        const Situacion conLlave{2, {"Linterna", "Llave"}, {"charlado"}, false};
        // Built from a situation, the search starts there instead of at the world's start.
        const Solucion desdeAhi(m, conLlave);
        QCOMPARE(textos(desdeAhi.plan()), kPlan.mid(2));
        const Solucion desdeElInicio(m);
        // The search from the start reached this situation, so it can answer from it without
        // searching again.
        QVERIFY(desdeElInicio.conocida(conLlave));
        QCOMPARE(textos(desdeElInicio.planDesde(conLlave)), kPlan.mid(2));
        // Cat and key are never held together, because the box row takes the key when it gives the
        // cat. An unknown situation gives no next action.
        const Situacion imposible{1, {"Gato", "Llave"}, {}, false};
        QVERIFY(!desdeElInicio.conocida(imposible));
        QVERIFY(!desdeElInicio.siguiente(imposible));
    }

    // A search that would go on past its bound stops and says so.
    // The chart of the small world: each step that gains, sets, opens or
    // wins, from the steps it needs; a dead end and a row no play reaches
    // in colours of their own.
    void grafico() {
        Mundo m = pequeno();
        // graficoDelCaso turns the world and its solved search into DOT text, which leerGrafico
        // reads back.
        const Grafico g = leerGrafico(graficoDelCaso(m, Solucion(m)));
        // The conversation gives the key and sets "charlado". The box row needs both, and the
        // winning row needs the cat from the box plus that flag. Steps that only move between
        // screens have no edges here.
        QCOMPARE(g.aristas, (QStringList{
                                "Tocar Vecino -> Tocar Caja con Llave: Llave",
                                "Tocar Vecino -> Tocar Caja con Llave: flag charlado",
                                "Tocar Caja con Llave -> Tocar Gato con Vecino: Gato",
                                "Tocar Vecino -> Tocar Gato con Vecino: flag charlado",
                            }));
        // This is the winning step's colour.
        QCOMPARE(g.colores.value("Tocar Gato con Vecino"), QString("#ffd24d"));

        // Giving the key away on the roof, after talking, leaves no way to open the box: a dead
        // end.
        m.pantallas[1].ordenes.push_back(
            {.claves = {"TOCAR LLAVE CON VECINO"}, .lineas = {"Se la queda."}, .quitar = "Llave"});
        // This row needs cat and key together, so no play reaches it. It is listed under its key
        // as written, in capitals, rather than under a played sentence.
        m.pantallas[0].ordenes.push_back({.claves = {"TOCAR GATO CON LLAVE"}, .lineas = {"Nunca."}, .dar = "Pez"});
        const Grafico mal = leerGrafico(graficoDelCaso(m, Solucion(m)));
        QCOMPARE(mal.colores.value("Tocar Llave con Vecino"), QString("#f28b82"));
        QCOMPARE(mal.colores.value("TOCAR GATO CON LLAVE"), QString("#d9d9d9"));
    }

    void limite() {
        // With a bound of 3, the search stops unfinished after knowing 4 situations and reports no
        // dead ends.
        const Solucion corta(pequeno(), 3);
        QVERIFY(!corta.completa());
        QCOMPARE(corta.estados(), 4);
        QVERIFY(corta.callejones().empty());
        const Solucion entera(pequeno());
        QVERIFY(entera.completa());
    }

    // Each mistake, and exactly what the check says of it.
    void revisado_data() {
        QTest::addColumn<Enmienda>("enmienda");
        // Each case is a name plus a change that also returns the exact messages expected, in
        // order.
        auto caso = [](const char *nombre, const Enmienda &c) { QTest::newRow(nombre) << c; };

        // fila with no condition picks the roof's unconditioned row. It now waits on "abierta",
        // which only the box row sets, and the box row waits on "charlado", which only the
        // conversation behind that roof row sets. The cycle leaves play walking between both
        // screens holding only the flashlight.
        caso("two rows waiting on each other's flags", [](Mundo &m) {
            fila(m, 2, "TOCAR VECINO")->si = "abierta";
            // The condition "charlado" selects the box row, and marca makes that row set
            // "abierta".
            fila(m, 1, "TOCAR CAJA CON LLAVE", "charlado")->marca = "abierta";
            return QStringList{
                "partida: the case cannot be solved: play reaches 2 of 2 screens, the items Linterna and the story "
                "flags (none)",
                "pantalla 1, orden 3 \"TOCAR CAJA CON LLAVE\": no play reaches it",
                "pantalla 2, orden 1 \"TOCAR VECINO\": no play reaches it",
                "pantalla 2, orden 2 \"TOCAR VECINO\": no play reaches it",
                "pantalla 2, orden 3 \"TOCAR GATO CON VECINO\": no play reaches it",
                "charla 1 \"vecino\": no play reaches it",
                "objeto \"Gato\": no play gets it",
                "objeto \"Llave\": no play gets it",
            };
        });
        // The shortest way into the dead end is three sentences. They are spelled with the verb's
        // casing and " con ", not the rows' capital keys.
        caso("dead end", [](Mundo &m) {
            m.pantallas[1].ordenes.push_back(
                {.claves = {"TOCAR LLAVE CON VECINO"}, .lineas = {"Se la queda."}, .quitar = "Llave"});
            return QStringList{
                "pantalla 2: \"Tocar Llave con Vecino\" leads into a dead end: after it the case can "
                "no longer be solved (the shortest way in: \"Tocar Trampilla\", \"Tocar "
                "Vecino\", \"Tocar Llave con Vecino\")"};
        });
        // sinSalida marks the dead end as intended, so the check says nothing.
        caso("dead end meant so", [](Mundo &m) {
            m.pantallas[1].ordenes.push_back({.claves = {"TOCAR LLAVE CON VECINO"},
                                              .lineas = {"Se la queda."},
                                              .quitar = "Llave",
                                              .sinSalida = true});
            return QStringList{};
        });
        // Rows 4 and 5 follow the world's three cellar rows, and the conversation is the second.
        // The fish comes only from the unreachable conversation, so the row needing it is
        // unreachable too.
        caso("row, conversation and item no play reaches", [](Mundo &m) {
            // Cat and key are never held together.
            m.pantallas[0].ordenes.push_back({.claves = {"TOCAR GATO CON LLAVE"}, .charla = "gato"});
            m.pantallas[0].ordenes.push_back({.claves = {"TOCAR CAJA CON PEZ"}, .lineas = {"Huele."}});
            m.charlas.push_back({.nombre = "gato",
                                 .otro = "Gato",
                                 .pasos = {{.quien = Habla::Otro, .lineas = {"Miau."}, .objeto = "Pez"}}});
            return QStringList{
                "pantalla 1, orden 4 \"TOCAR GATO CON LLAVE\": no play reaches it",
                "pantalla 1, orden 5 \"TOCAR CAJA CON PEZ\": no play reaches it",
                "charla 2 \"gato\": no play reaches it",
                "objeto \"Pez\": no play gets it",
            };
        });
        // inalcanzable marks the row as never meant to be reached, so the check stays silent.
        caso("row no play reaches, meant so", [](Mundo &m) {
            m.pantallas[0].ordenes.push_back(
                {.claves = {"TOCAR GATO CON LLAVE"}, .lineas = {"Nunca."}, .inalcanzable = true});
            return QStringList{};
        });
        // Row 1 has the same key and no condition, so rows answer in order and row 1 always takes
        // the sentence first.
        caso("row behind an earlier one", [](Mundo &m) {
            m.pantallas[0].ordenes.push_back(
                {.claves = {"TOCAR CAJA CON LINTERNA"}, .si = "charlado", .lineas = {"Sigue dormido."}});
            return QStringList{
                "pantalla 1, orden 4 \"TOCAR CAJA CON LINTERNA\": never answers: orden 1 takes every "
                "such sentence first"};
        });
        caso("door into its own screen", [](Mundo &m) {
            fila(m, 1, "TOCAR TRAMPILLA")->pantalla = 1;
            return QStringList{"pantalla 1, orden 2 \"TOCAR TRAMPILLA\": enters screen 1 itself"};
        });
        // The arrival is checked against the entered screen's limites: 100 lies below screen 2's
        // 400.
        caso("door arrival outside the walking bounds", [](Mundo &m) {
            fila(m, 1, "TOCAR TRAMPILLA")->llegada = 100;
            return QStringList{
                "pantalla 1, orden 2 \"TOCAR TRAMPILLA\": arrives at Left 100, outside screen 2's "
                "walking bounds (from 400 to 6000)"};
        });
        // A line that is only a space counts as empty. Lines are counted from 1.
        caso("empty answer line", [](Mundo &m) {
            fila(m, 1, "TOCAR CAJA CON LINTERNA")->lineas = {"Hay un gato dentro.", " "};
            return QStringList{"pantalla 1, orden 1 \"TOCAR CAJA CON LINTERNA\": line 2 is empty"};
        });
        caso("empty conversation line", [](Mundo &m) {
            m.charlas[0].pasos[1].lineas = {"Tome.", ""};
            return QStringList{"charla 1 \"vecino\", paso 2: line 2 is empty"};
        });
        // The world already has two refusals, so the added one is the third.
        caso("empty refusal", [](Mundo &m) {
            m.negativas.push_back("");
            return QStringList{"negativa 3: line 1 is empty"};
        });
    }
    void revisado() {
        QFETCH(Enmienda, enmienda);
        Mundo m = pequeno();
        // The change is applied to a fresh world. The whole list is then compared in order, so an
        // extra, missing or reordered message fails.
        const QStringList esperado = enmienda(m);
        QCOMPARE(revisar(m, kDibujos), esperado);
    }

    // The real game: solved from its start with no dead end, every row
    // reached, well within the bound.
    void juegoReal() {
        QElapsedTimer reloj;
        reloj.start();
        const Solucion s(contenido::mundo());
        // The time is only logged, never compared against a limit.
        const qint64 ms = reloj.elapsed();
        QVERIFY(s.completa() && s.ganable());
        QVERIFY(s.callejones().empty());
        const std::vector<Accion> plan = s.plan();
        QVERIFY(!plan.empty() && plan.back().gana);
        qInfo("%d situations, a plan of %zu actions, %lld ms", s.estados(), plan.size(), ms);
        // The real world is checked against the drawings that actually exist.
        QCOMPARE(revisar(contenido::mundo(), prueba::dibujosReales()), QStringList());
    }
};

// No QApplication is created, since these tests need no window or event loop.
QTEST_APPLESS_MAIN(PruebaSolucion)
#include "tst_nucleo_solucion.moc"
