// SPDX-License-Identifier: GPL-3.0-or-later
// The content's check: one mistake of each kind planted in the tests' small
// world, and the writer's usual ones in a copy of the real case, and exactly
// the message that names it (or the few it leads to) expected back; the small
// world itself passes. What clicks reach on its
// screens, which the check and the script's tests build on.
#include "analisis/alcance.h"
#include "analisis/revision.h"
#include "content/contenido.h"
#include "content/teclas.h"
#include "core/dibujos_reales.h"
#include "core/momento.h"
#include "core/mundo_de_ensayo.h"

#include <QMetaEnum>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace analisis;
using namespace nucleo;
using namespace prueba::ensayo;

// Plants a mistake in the world; returns what the check must say.
using Siembra = std::function<QStringList(Mundo &)>;
// Registers the std::function type with Qt's meta-type system. The data slots need this to use it
// as a QTest column and to QFETCH it back out.
Q_DECLARE_METATYPE(Siembra)

namespace {

// Goes through double, so QString::number applies its default 'g' format with 6 significant
// digits. For example, 700.0f prints as "700" with no trailing zeros. Expected messages build
// their numbers here so that they print in that form.
QString cifra(float v) { return QString::number(double(v)); }
// Lets a Twips coordinate of either corner be printed. It casts to float and reuses the float
// version, so both kinds of coordinate come out alike.
template <class Esquina>
QString cifra(Twips<Esquina> v) {
    return cifra(float(v));
}
// Decodes a UTF-8 C string. Names with accents, such as "Periódico" or "comodín", then compare
// equal to the QStrings the check returns.
QString de(const char *t) { return QString::fromUtf8(t); }

// Screen numbers start at 1, so screen n's rows are at index n-1. An n of 0 selects the global
// rows instead. n must lie between 0 and the number of screens, because nothing here checks the
// index.
std::vector<Orden> &ordenes(Mundo &m, int n) { return n ? m.pantallas[size_t(n - 1)].ordenes : m.globales; }

// Prints the row index k one-based. For example, n=2, k=0 with "MIRAR BANCO" gives `pantalla 2,
// orden 1 "MIRAR BANCO"`, and n=0, k=3 gives `orden global 4 "MIRAR BANCO"`.
QString dondeOrden(int n, size_t k, const char *clave) {
    return (n ? QStringLiteral("pantalla %1, orden %2").arg(n).arg(k + 1)
              : QStringLiteral("orden global %1").arg(k + 1)) +
           QStringLiteral(" \"%1\"").arg(de(clave));
}

// The row of screen n (0: of every screen) whose first key is that, and where
// the check says it is.
std::pair<Orden *, QString> fila(Mundo &m, int n, const char *clave) {
    // Matches on the first key only, and skips rows with no key. A row that spells the sentence a
    // second way is therefore found by its first spelling.
    std::vector<Orden> &os = ordenes(m, n);
    for (size_t k = 0; k < os.size(); ++k)
        if (!os[k].claves.empty() && qstrcmp(os[k].claves.front(), clave) == 0)
            return {&os[k], dondeOrden(n, k, clave)};
    // Stops the whole run when the small world no longer has the row. A renamed row thus fails
    // loudly instead of planting the mistake somewhere else.
    qFatal("no row \"%s\" on screen %d", clave, n);
}

// A new last row of screen n (0: of every screen), and where the check says it is.
QString anadir(Mundo &m, int n, const Orden &o) {
    // The new row's index is size()-1 after the push. A keyless row is labelled with empty key
    // text. The push can reallocate, so pointers taken earlier from fila on the same list must not
    // be used afterwards.
    ordenes(m, n).push_back(o);
    return dondeOrden(n, ordenes(m, n).size() - 1, o.claves.empty() ? "" : o.claves.front());
}

// Works like fila, but over screen n's things, matched on their whole name. n must be a real
// screen number: 0 would index before the first screen, since there is no global list of things.
std::pair<Cosa *, QString> cosa(Mundo &m, int n, const char *nombre) {
    std::vector<Cosa> &cs = m.pantallas[size_t(n - 1)].cosas;
    for (size_t k = 0; k < cs.size(); ++k)
        if (qstrcmp(cs[k].nombre, nombre) == 0)
            return {&cs[k], QStringLiteral("pantalla %1, cosa %2 \"%3\"").arg(n).arg(k + 1).arg(de(nombre))};
    // Aborts the run when the thing is missing, so a case never plants its mistake on the wrong
    // thing.
    qFatal("no thing \"%s\" on screen %d", nombre, n);
}

// Looks conversations up by exact name and numbers them from 1 in the label, in the order the
// world holds them.
std::pair<Charla *, QString> charla(Mundo &m, const char *nombre) {
    for (size_t k = 0; k < m.charlas.size(); ++k)
        if (qstrcmp(m.charlas[k].nombre, nombre) == 0)
            return {&m.charlas[k], QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(nombre))};
    qFatal("no conversation \"%s\"", nombre);
}

// Labels a conversation by its index rather than by lookup. It serves cases that append a
// conversation at the end, including one whose name is empty.
QString dondeCharla(const Mundo &m, size_t k) {
    return QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(m.charlas[k].nombre));
}

// The answers' list as the tests measure it: a character is a unit, and a
// line of 60 fits (the small world's longest is shorter).
const Renglon kRenglon{[](const QString &l) { return int(l.size()); }, 60};

// A keyless row with a single line. The planted rows start from it, so the only thing wrong with
// them is the mistake each case adds. The "row with no key" case uses it as it is.
const Orden kComentario = {.claves = {}, .lineas = {"Vaya."}};

// Copies the base row and gives it the one key. The answer line stays "Vaya.", so no line-length
// or missing-line message is raised.
Orden comentario(const char *clave) {
    Orden o = kComentario;
    o.claves = {clave};
    return o;
}

// A ninth verb, "Oler", added as the first one is; the row under test then
// changes what it checks. Returns its place in the verb table.
size_t otroVerbo(Mundo &m, void (*cambio)(Verbo &)) {
    // Copies the first verb, so every field the case leaves alone already passes the check. It
    // then sets a name and a prefix that agree ("Oler" plus a blank) before the case changes one
    // field.
    Verbo oler = m.verbos.front();
    oler.nombre = "Oler";
    oler.prefijo = "Oler ";
    cambio(oler);
    m.verbos.push_back(oler);
    // The size after the push is the new verb's one-based number, the one the check prints. If the
    // table held 8 verbs, this returns 9.
    return m.verbos.size();
}

}  // namespace

// A QTest object. Each private slot runs as one test, and each slot ending in _data supplies the
// rows for the slot of the same name without it.
class PruebaRevision : public QObject {
    Q_OBJECT

private slots:
    // The small world as it stands: not one problem.
    void sinProblemas() {
        // Runs the check on the small world with its own pictures and the 60-character line
        // measure. On failure, every problem is shown on its own line.
        const QStringList problemas = revisar(prueba::mundoDeEnsayo(), prueba::dibujosDeEnsayo(), kRenglon);
        QVERIFY2(problemas.isEmpty(), qPrintable(QLatin1Char('\n') + problemas.join(QLatin1Char('\n'))));
    }

    // Each row is a lambda that plants one mistake in a fresh copy of the small world and returns
    // the exact messages the check must give, in order.
    void plantado_data() {
        QTest::addColumn<Siembra>("siembra");
        auto caso = [](const char *nombre, const Siembra &s) { QTest::newRow(nombre) << s; };
        // Computed once and captured by value ([=]) by the lambdas that need the picture's size in
        // their message.
        const QString alto = cifra(kEscenaAlto), ancho = cifra(kEscenaAncho);
        // One past the last screen, so it never names a screen that exists.
        const int nueva = int(prueba::mundoDeEnsayo().pantallas.size()) + 1;  // a screen that does not exist

        // The six mistakes the content once let through, or named only by unrelated failures.
        caso("box below the picture", [=](Mundo &m) {
            // The structured binding gives the thing's address and its label together, so the
            // label still holds the name found before any change.
            auto [c, donde] = cosa(m, kCalle, "Farola");
            // Box fields are ordered izquierda, derecha, arriba, abajo, as the out-of-order case
            // below shows. Here the top edge is already 145 below the picture, so the whole box is
            // outside it. The check is expected to report only arriba, not abajo as well.
            c->caja = {900, 1500, kEscenaAlto + 145, kEscenaAlto + 645};
            return QStringList{donde +
                               QStringLiteral(": box lies below the scene picture (arriba %1, the picture is %2 high)")
                                   .arg(cifra(kEscenaAlto + 145), alto)};
        });
        caso("box right of the picture", [=](Mundo &m) {
            auto [c, donde] = cosa(m, kCalle, "Cartel");
            c->caja = {kEscenaAncho + 125, kEscenaAncho + 825, 400, 1100};
            return QStringList{
                donde + QStringLiteral(": box lies right of the scene picture (izquierda %1, the picture is %2 wide)")
                            .arg(cifra(kEscenaAncho + 125), ancho)};
        });
        caso("exit to a screen that does not exist", [=](Mundo &m) {
            // The park's back exit now leads one past the last screen.
            m.pantallas[kParque - 1].atras.destino = nueva;
            return QStringList{QStringLiteral("pantalla %1, salida atras: leads to screen %2, which does not exist")
                                   .arg(kParque)
                                   .arg(nueva)};
        });
        caso("condition on a flag nobody sets", [](Mundo &m) {
            auto [o, donde] = fila(m, kCaseta, "HABLAR CON JARDINERO");
            // No row or conversation in the small world sets this flag, so the conversation row
            // can never answer.
            o->si = "jardineroContento";
            return QStringList{donde + ": waits for the story flag \"jardineroContento\", which nothing sets"};
        });
        // The item is given as "Periodico" and taken as "Periódico", which differ only by the
        // accent. The expected message names the taking row and quotes the spelling that is given.
        caso("item taken under a name never given", [](Mundo &m) {
            Orden coger = comentario("COGER CARTEL");
            coger.dar = "Periodico";
            // The giving row's label is discarded. Only the second row, the one that takes the
            // item, is reported.
            anadir(m, kCalle, coger);
            Orden usar = comentario("USAR PERIODICO CON PUERTA");
            usar.quitar = "Periódico";
            const QString donde = anadir(m, kCalle, usar);
            return QStringList{donde + ": takes the item \"Periódico\", which nothing gives (\"Periodico\" is given)"};
        });
        caso("key no click can build", [](Mundo &m) {
            // PERIODIKO names no thing on the street and no item anywhere, so no sequence of
            // clicks spells this key.
            const QString donde = anadir(m, kCalle, comentario("COGER PERIODIKO"));
            return QStringList{donde + ": no thing or item named \"PERIODIKO\" can be clicked there"};
        });

        // Boxes and what can be clicked.
        caso("box edges out of order", [](Mundo &m) {
            auto [c, donde] = cosa(m, kCaseta, "Lupa");
            // izquierda 2400 lies right of derecha 2000. The vertical edges stay in order, so one
            // message comes out.
            c->caja = {2400, 2000, 1800, 2100};
            return QStringList{donde + ": box edges out of order (izquierda 2400 is not left of derecha 2000)"};
        });
        caso("box above the picture", [](Mundo &m) {
            auto [c, donde] = cosa(m, kCaseta, "Jardinero");
            // Only the top edge moves, and moves above zero. The message gives the edge and its
            // value.
            c->caja.arriba = -30;
            return QStringList{donde + ": box reaches above the scene picture (arriba -30 < 0)"};
        });
        caso("box left of the picture", [](Mundo &m) {
            auto [c, donde] = cosa(m, kParque, "Banco");
            c->caja.izquierda = -30;
            return QStringList{donde + ": box reaches left of the scene picture (izquierda -30 < 0)"};
        });
        // Only derecha crosses the picture's width, by 45. This differs from the box-right case
        // above, where the whole box lies past the edge and izquierda is reported.
        caso("box past the right edge", [=](Mundo &m) {
            auto [c, donde] = cosa(m, kParque, "Caseta");
            c->caja.derecha = kEscenaAncho + 45;
            return QStringList{donde + QStringLiteral(": box reaches right of the scene picture (derecha %1 > %2)")
                                           .arg(cifra(kEscenaAncho + 45), ancho)};
        });
        caso("thing under a later box", [](Mundo &m) {
            std::vector<Cosa> &cs = m.pantallas[kParque - 1].cosas;
            // Inserted first, so the stone becomes cosa 1 and the bench, which comes after it,
            // covers it. A later box takes a click over an earlier one.
            cs.insert(cs.begin(), Cosa{"Piedra", {2000, 2100, 2500, 2600}});  // inside the bench, which comes later
            return QStringList{
                QStringLiteral("pantalla %1, cosa 1 \"Piedra\": can never be clicked: later boxes cover it")
                    .arg(kParque)};
        });
        caso("thing under the corpse", [](Mundo &m) {
            auto [c, donde] = cosa(m, kBodega, "Botella");
            const Caja &k = m.muerto.caja;
            // Places the bottle 100 to 400 twips inside the corpse's box, measured from its
            // top-left corner. The corpse shows on the cellar, so it covers the bottle there.
            c->caja = {k.izquierda + 100, k.izquierda + 400, k.arriba + 100, k.arriba + 400};
            return QStringList{donde + ": can never be clicked: later boxes or the corpse cover it"};
        });
        caso("corpse below the picture", [=](Mundo &m) {
            // Only the bottom edge of the corpse's box crosses the picture's height. The corpse is
            // labelled by its name, not by a screen.
            m.muerto.caja.abajo = kEscenaAlto + 300;
            return QStringList{QStringLiteral("muerto \"Muerto\": box reaches below the scene picture (abajo %1 > %2)")
                                   .arg(cifra(kEscenaAlto + 300), alto)};
        });

        // Keys.
        caso("key not in capitals", [](Mundo &m) {
            // The label is taken before the key changes, so it still shows the old capitals. The
            // replace makes it match what the check prints.
            auto [o, donde] = fila(m, kCalle, "MIRAR FAROLA");
            o->claves = {"Mirar Farola"};
            return QStringList{donde.replace("MIRAR FAROLA", "Mirar Farola") +
                               ": the key is not in capitals, so no sentence ever matches it"};
        });
        caso("key with no verb", [](Mundo &m) {
            // No verb's word is ABRIR, so the check stops at the verb.
            return QStringList{anadir(m, kCalle, comentario("ABRIR PUERTA")) + ": no verb starts it"};
        });
        caso("corpse where it never shows", [](Mundo &m) {
            // The corpse is only clicked where it shows, which the alcance test below checks is
            // the cellar alone. On the street, MUERTO is reported as out of reach.
            return QStringList{anadir(m, kCalle, comentario("MIRAR MUERTO")) +
                               ": \"MUERTO\" is the corpse, which never shows there"};
        });
        caso("two-thing verb with a thing that leaves it open", [](Mundo &m) {
            // "Usar" takes two things unless its first completes the sentence; the frases test
            // below shows a door such as PUERTA doing that. BANCO does not, so a key with only
            // BANCO is left open.
            return QStringList{anadir(m, kParque, comentario("USAR BANCO")) +
                               ": \"Usar\" waits for a second thing after \"BANCO\", which does not complete the "
                               "sentence"};
        });
        caso("a thing that completes the sentence named first", [](Mundo &m) {
            // PUERTA completes "Usar" by itself, so a key that adds a second thing after it can
            // never be built.
            return QStringList{anadir(m, kCalle, comentario("USAR PUERTA CON FAROLA")) +
                               ": \"PUERTA\" completes the sentence, so nothing can follow it"};
        });
        caso("global key no screen can build", [](Mundo &m) {
            // A global row must be buildable on at least one screen. PERIODIKO is on none, hence
            // "on any screen".
            return QStringList{anadir(m, 0, comentario("MIRAR PERIODIKO")) +
                               ": no thing or item named \"PERIODIKO\" can be clicked on any screen"};
        });
        caso("global key naming things of two screens", [](Mundo &m) {
            // FAROLA is on the street and BANCO in the park. Each name can be clicked somewhere,
            // but never both on one screen.
            return QStringList{anadir(m, 0, comentario("USAR FAROLA CON BANCO")) +
                               ": its names are never all on one screen"};
        });
        caso("row with no key", [](Mundo &m) {
            // Pushed without anadir, because dondeOrden would add a key to the label. The number
            // printed is the list's new size, the new row's one-based index.
            ordenes(m, kCalle).push_back(kComentario);
            return QStringList{
                QStringLiteral("pantalla %1, orden %2: has no key").arg(kCalle).arg(ordenes(m, kCalle).size())};
        });
        caso("row with three keys", [](Mundo &m) {
            auto [o, donde] = fila(m, kBodega, "USAR HUELLAS CON MUERTO");
            o->claves.push_back("COGER MUERTO");
            return QStringList{donde + ": has 3 keys; a row holds one or two spellings"};
        });
        caso("row behind an earlier one", [](Mundo &m) {
            // Row k waits for a flag. The expected message shows that row k+1 also answers HABLAR
            // CON VECINO with no condition. After the swap that row comes first and takes every
            // such sentence. The flag row, now one-based k+2, never answers.
            std::vector<Orden> &os = ordenes(m, kParque);
            auto [o, donde] = fila(m, kParque, "HABLAR CON VECINO");  // the one that waits for the flag
            const size_t k = size_t(o - os.data());
            std::swap(os[k], os[k + 1]);
            return QStringList{dondeOrden(kParque, k + 1, "HABLAR CON VECINO") +
                               QStringLiteral(": never answers: orden %1 takes every such sentence first").arg(k + 1)};
        });
        caso("row behind a global one", [](Mundo &m) {
            // A global row with the same key. Global rows are tried before the street's, so the
            // street's own MIRAR FAROLA is the one reported, and it names the global row by the
            // list's size.
            anadir(m, 0, comentario("MIRAR FAROLA"));
            return QStringList{fila(m, kCalle, "MIRAR FAROLA").second +
                               QStringLiteral(": never answers: orden global %1 takes every such sentence first")
                                   .arg(m.globales.size())};
        });

        // What rows do.
        caso("door to a screen that does not exist", [=](Mundo &m) {
            // Two messages come out. The door leads nowhere, and the shed, whose only way in is
            // this door, also becomes unreachable. The row's message comes first.
            auto [o, donde] = fila(m, kParque, "USAR CASETA");
            o->pantalla = nueva;
            return QStringList{donde + QStringLiteral(": enters screen %1, which does not exist").arg(nueva),
                               QStringLiteral("pantalla %1: no arrow or door leads there from the start").arg(kCaseta)};
        });
        caso("arrival on a row that enters no screen", [](Mundo &m) {
            auto [o, donde] = fila(m, kCalle, "USAR PUERTA");
            // An arrival position matters only when the row enters a screen, and this row enters
            // none.
            o->llegada = 700;
            return QStringList{donde + ": arrives at Left 700 but enters no screen"};
        });
        caso("corpse brought by a row that enters no screen", [](Mundo &m) {
            auto [o, donde] = fila(m, kCalle, "MIRAR CARTEL");
            // Bringing the corpse has the same rule: it needs a screen to enter.
            o->conMuerto = true;
            return QStringList{donde + ": brings the corpse but enters no screen"};
        });
        caso("lines of a conversation row", [](Mundo &m) {
            auto [o, donde] = fila(m, kCaseta, "HABLAR CON JARDINERO");
            // A conversation row starts its talk in place of writing lines, so lines added to it
            // are reported as never shown.
            o->lineas = {"Hola."};
            return QStringList{donde + ": starts a conversation, so its lines never show"};
        });
        caso("white and no lines", [](Mundo &m) {
            auto [o, donde] = fila(m, kCaseta, "HABLAR CON JARDINERO");
            // The conversation row has no lines, so the white flag has nothing to colour.
            o->blanco = true;
            return QStringList{donde + ": writes in white, but has no lines"};
        });
        caso("win with a conversation", [](Mundo &m) {
            // The comment marks this as the row that wins. Whatever else it does after winning is
            // reported as having no effect.
            auto [o, donde] = fila(m, kParque, "USAR HUELLAS CON VECINO");  // the one that wins
            o->charla = "jardinero";
            return QStringList{donde + ": wins the game, so the conversation \"jardinero\" it starts never plays"};
        });
        caso("win with a story flag", [](Mundo &m) {
            auto [o, donde] = fila(m, kParque, "USAR HUELLAS CON VECINO");
            o->marca = "charlado";
            return QStringList{donde + ": wins the game, so the story flag \"charlado\" it sets is never read"};
        });
        caso("win with items", [](Mundo &m) {
            auto [o, donde] = fila(m, kParque, "USAR HUELLAS CON VECINO");
            o->quitar = "Huellas";
            o->dar = "Botella";
            // Two mistakes on one row give two messages. The taking one comes before the giving
            // one.
            return QStringList{donde + ": wins the game, so taking the item \"Huellas\" changes nothing",
                               donde + ": wins the game, so the item \"Botella\" it gives is never used"};
        });
        caso("row that writes nothing", [](Mundo &m) {
            auto [o, donde] = fila(m, kParque, "MIRAR BANCO");
            // Emptying the lines of an ordinary row, one that starts no conversation, leaves it
            // answering with nothing.
            o->lineas = {};
            return QStringList{donde + ": writes no line"};
        });

        // Items and story flags.
        caso("dead item", [](Mundo &m) {
            // No key anywhere names "Revista", so the item can never be used. The row's label
            // comes from anadir.
            Orden coger = comentario("COGER CARTEL");
            coger.dar = "Revista";
            return QStringList{anadir(m, kCalle, coger) +
                               ": gives the item \"Revista\", which no command names (a dead item)"};
        });
        caso("dead item from a conversation", [](Mundo &m) {
            auto [c, donde] = charla(m, "jardinero");
            // The same dead-item rule applies to a conversation step. The step is labelled by its
            // one-based number after the conversation.
            c->pasos.front().objeto = "Ladrillo";
            return QStringList{donde + ", paso 1: gives the item \"Ladrillo\", which no command names (a dead item)"};
        });
        caso("start item no command names", [](Mundo &m) {
            // Replacing the start item takes "Libreta" out of the world. That gives two messages:
            // the global MIRAR LIBRETA row can no longer be built, and "Carnet" is named by no
            // key. The row message comes first.
            m.inicio.objeto = "Carnet";
            const QString mirar = fila(m, 0, "MIRAR LIBRETA").second;
            return QStringList{mirar + ": no thing or item named \"LIBRETA\" can be clicked on any screen",
                               "inicio: gives the item \"Carnet\", which no command names (a dead item)"};
        });
        caso("flag set and never read", [](Mundo &m) {
            auto [o, donde] = fila(m, kParque, "MIRAR BANCO");
            // A flag that nothing waits for is reported on the row that sets it.
            o->marca = "bancoVisto";
            return QStringList{donde + ": sets the story flag \"bancoVisto\", which no command waits for"};
        });
        caso("conversation flag never read", [](Mundo &m) {
            auto [c, donde] = charla(m, "jardinero");
            // A conversation's own flag is checked the same way and labelled by the conversation.
            c->marca = "habladoJardinero";
            return QStringList{donde + ": sets the story flag \"habladoJardinero\", which no command waits for"};
        });

        // Conversations.
        caso("conversation no row starts", [](Mundo &m) {
            // The name "farola" matches no row's charla field, so nothing starts the conversation.
            // It is labelled by index, as the last one.
            m.charlas.push_back({.nombre = "farola", .otro = "Farola", .pasos = {{Habla::Otro, {"..."}}}});
            return QStringList{dondeCharla(m, m.charlas.size() - 1) + ": no command row starts it"};
        });
        caso("row starting a conversation that does not exist", [](Mundo &m) {
            // The row names a conversation that is missing from the world.
            Orden hablar = {.claves = {"HABLAR CON BOTELLA"}, .charla = "botella"};
            return QStringList{anadir(m, kBodega, hablar) +
                               ": starts the conversation \"botella\", which does not exist"};
        });
        caso("conversation renamed, not its row", [](Mundo &m) {
            // Renaming only the conversation breaks both ends. The row now starts a missing
            // "jardinero", and "Jardinero" is started by no row. The row's message must come
            // first, because the lists are compared in order.
            auto [c, donde] = charla(m, "jardinero");
            c->nombre = "Jardinero";
            return QStringList{fila(m, kCaseta, "HABLAR CON JARDINERO").second +
                                   ": starts the conversation \"jardinero\", which does not exist",
                               donde.replace("jardinero", "Jardinero") + ": no command row starts it"};
        });
        caso("conversation with no name", [](Mundo &m) {
            // An empty name is still labelled by its index, with the empty name quoted.
            m.charlas.push_back({.nombre = "", .otro = "Nadie", .pasos = {{Habla::Otro, {"..."}}}});
            return QStringList{dondeCharla(m, m.charlas.size() - 1) + ": has no name"};
        });
        caso("two conversations of one name", [](Mundo &m) {
            // Taken before the push_back, while the first "jardinero" is the only one. section(u'
            // ', 0, 1) keeps the first two space-separated fields, so `charla 1 "jardinero"`
            // becomes `charla 1`.
            const QString jardinero = charla(m, "jardinero").second;
            // A copy of the vecino conversation renamed to clash. The later duplicate is the one
            // reported, since the first of a name is the one that plays.
            m.charlas.push_back(*charla(m, "vecino").first);
            m.charlas.back().nombre = "jardinero";
            return QStringList{
                dondeCharla(m, m.charlas.size() - 1) +
                QStringLiteral(": %1 has the same name, so this one never plays").arg(jardinero.section(u' ', 0, 1))};
        });
        caso("step of five lines", [](Mundo &m) {
            auto [c, donde] = charla(m, "vecino");
            // Five lines, one over the limit of four.
            c->pasos.front().lineas = {"uno", "dos", "tres", "cuatro", "cinco"};
            return QStringList{donde + ", paso 1: has 5 lines; a step holds one to four"};
        });
        caso("step with no lines", [](Mundo &m) {
            auto [c, donde] = charla(m, "vecino");
            // Empties the last step, whose one-based number equals the number of steps.
            c->pasos.back().lineas = {};
            return QStringList{donde +
                               QStringLiteral(", paso %1: has 0 lines; a step holds one to four").arg(c->pasos.size())};
        });
        caso("conversation with no steps", [](Mundo &m) {
            auto [c, donde] = charla(m, "jardinero");
            // No steps at all gives its own message, not one per step.
            c->pasos = {};
            return QStringList{donde + ": has no steps"};
        });

        caso("conversation with no other speaker", [](Mundo &m) {
            auto [c, donde] = charla(m, "jardinero");
            // otro is a C string pointer. Null means no speaker name, which the check reports.
            c->otro = nullptr;
            return QStringList{donde +
                               ": names no other speaker (otro), so his lines are heard with no one saying them"};
        });
        caso("conversation whose speakers do not take turns", [](Mundo &m) {
            auto [c, donde] = charla(m, "vecino");
            // The expected messages show that steps 1 and 3 are the detective's. Making step 2 his
            // as well breaks the alternation twice: at step 2 and again at step 3.
            c->pasos[1].quien = Habla::Detective;
            return QStringList{donde +
                                   ", paso 2: is the detective's again after paso 1; the speakers take turns, one "
                                   "step each",
                               donde +
                                   ", paso 3: is the detective's again after paso 2; the speakers take turns, one "
                                   "step each"};
        });
        caso("detective with no name", [](Mundo &m) {
            // An empty detective name is reported once, not once per conversation.
            m.detective = "";
            return QStringList{
                "detective: has no name, so his lines in conversations are heard with no one saying them"};
        });

        // Items as play holds them.
        caso("item given by a conversation and by a row", [](Mundo &m) {
            // The gardener's second step, the last, now gives "Lupa", which the shed's COGER LUPA
            // row already gives. Each source is reported with the other as the earlier one. Each
            // message lists the clicks of one play that reaches the second source already holding
            // the item.
            charla(m, "jardinero").first->pasos.back().objeto = "Lupa";
            const QString coger = fila(m, kCaseta, "COGER LUPA").second;
            const QString jardinero = charla(m, "jardinero").second;
            // The shared start of both routes: the park's right arrow, then the door into the
            // shed.
            const QString camino = QStringLiteral("the right arrow to screen %1, \"Usar Caseta\", ").arg(kParque);
            return QStringList{
                coger + QStringLiteral(": gives the item \"Lupa\", which some plays hold already (from %1, paso 2), so "
                                       "\"Mejor no.\" replaces its lines: %2\"Hablar con Jardinero\", then \"COGER "
                                       "LUPA\"")
                            .arg(jardinero, camino),
                jardinero +
                    QStringLiteral(", paso 2: gives the item \"Lupa\", which some plays hold already (from %1), "
                                   "so \"Mejor no.\" replaces its lines: %2\"Coger Lupa\", then \"HABLAR CON "
                                   "JARDINERO\"")
                        .arg(coger, camino)};
        });

        // Screens, exits and walking.
        caso("unreachable screen", [](Mundo &m) {
            // With the street's forward exit cleared, the park loses its way in. The shed, reached
            // only through the park, goes with it, so two messages come out in screen order.
            m.pantallas[kCalle - 1].adelante = {};  // the shed is entered from the park only
            return QStringList{QStringLiteral("pantalla %1: no arrow or door leads there from the start").arg(kParque),
                               QStringLiteral("pantalla %1: no arrow or door leads there from the start").arg(kCaseta)};
        });
        caso("exit onto its own screen", [](Mundo &m) {
            // An exit whose destination is its own screen gets its own message, separate from the
            // nonexistent-screen one.
            m.pantallas[kParque - 1].atras.destino = kParque;
            return QStringList{
                QStringLiteral("pantalla %1, salida atras: leads back to screen %1 itself").arg(kParque)};
        });
        caso("arrival outside the walking bounds", [](Mundo &m) {
            // The shed's back exit leads to the park, so its arrival is checked against the park's
            // walking bounds, which the expected message reads from the world.
            m.pantallas[kCaseta - 1].atras.llegada = 9000;
            const Limites &lim = m.pantallas[kParque - 1].limites;
            return QStringList{QStringLiteral("pantalla %1, salida atras: arrives at Left 9000, outside screen %2's "
                                              "walking bounds (from %3 to %4)")
                                   .arg(kCaseta)
                                   .arg(kParque)
                                   .arg(cifra(lim.izquierda), cifra(lim.derecha))};
        });
        caso("changes on an exit that leads nowhere", [](Mundo &m) {
            // The street's back exit has no destination, so any change listed on it is reported.
            m.pantallas[kCalle - 1].atras.cambios = {ocultar(Mando::Muerto)};
            return QStringList{
                QStringLiteral("pantalla %1, salida atras: lists changes but leads nowhere").arg(kCalle)};
        });
        caso("exit that changes an arrow", [](Mundo &m) {
            // Exits may only change the corpse. The arrows follow the exits by themselves, so
            // changing one is an error.
            m.pantallas[kBodega - 1].atras.cambios.push_back(mostrar(Mando::FlechaDerecha));
            return QStringList{QStringLiteral("pantalla %1, salida atras: changes a control other than the corpse; the "
                                              "arrows follow the exits")
                                   .arg(kBodega)};
        });
        caso("screen with no place name", [](Mundo &m) {
            // Blanks alone count as no place name.
            m.pantallas[kCaseta - 1].lugar = "  ";
            return QStringList{
                QStringLiteral("pantalla %1: has no place name, which a player who cannot see the picture hears")
                    .arg(kCaseta)};
        });
        caso("two screens with one place name", [](Mundo &m) {
            // Copying the cellar's place name onto the shed is reported on the shed, naming the
            // cellar as the other holder.
            m.pantallas[kCaseta - 1].lugar = m.pantallas[kBodega - 1].lugar;
            return QStringList{QStringLiteral("pantalla %1: its place name \"%2\" is screen %3's too")
                                   .arg(kCaseta)
                                   .arg(QString::fromUtf8(m.pantallas[kBodega - 1].lugar))
                                   .arg(kBodega)};
        });
        caso("walking bounds out of order", [](Mundo &m) {
            // izquierda 5500 and derecha 600 are out of order, and the door's arrival at 900 now
            // falls outside them. The door row's message comes before the screen's own.
            m.pantallas[kCaseta - 1].limites = {5500, 600};  // no arrow arrives there, only the door
            return QStringList{
                fila(m, kParque, "USAR CASETA").second +
                    QStringLiteral(": arrives at Left 900, outside screen %1's walking bounds (from "
                                   "5500 to 600)")
                        .arg(kCaseta),
                QStringLiteral("pantalla %1: walking bounds out of order (from 5500 to 600)").arg(kCaseta)};
        });
        caso("walking bounds outside the scene", [](Mundo &m) {
            Limites &lim = m.pantallas[kBodega - 1].limites;
            // aVentana applied to the scene's right edge gives the upper limit as the check prints
            // it. The new right bound goes 100 past that limit.
            lim.derecha = aVentana({kEscenaAncho, 0}).x + 100;
            return QStringList{QStringLiteral("pantalla %1: walking bounds from %2 to %3 reach outside the scene "
                                              "(from %4 to %5)")
                                   .arg(kBodega)
                                   .arg(cifra(lim.izquierda), cifra(lim.derecha), cifra(kEscenaLeft),
                                        cifra(aVentana({kEscenaAncho, 0}).x))};
        });
        caso("start on a screen that does not exist", [=](Mundo &m) {
            // A start screen one past the last screen.
            m.inicio.pantalla = nueva;
            return QStringList{QStringLiteral("inicio: starts on screen %1, which does not exist").arg(nueva)};
        });
        caso("start outside the walking bounds", [](Mundo &m) {
            // 9000 lies outside the start screen's bounds. The message reads the bounds through
            // m.pantalla for that screen.
            m.inicio.left = 9000;
            const Limites &lim = m.pantalla(m.inicio.pantalla)->limites;
            return QStringList{QStringLiteral("inicio: the detective stands at Left 9000, outside screen %1's walking "
                                              "bounds (from %2 to %3)")
                                   .arg(m.inicio.pantalla)
                                   .arg(cifra(lim.izquierda), cifra(lim.derecha))};
        });
        caso("arrow walk edges out of order", [](Mundo &m) {
            // The left arrow's walk edge is now 100 right of the right one.
            m.bordeIzquierdo = m.bordeDerecho + 100;
            return QStringList{QStringLiteral("bordes: an arrow walk leaves at Left %1 to the left, not left of %2 to "
                                              "the right")
                                   .arg(cifra(m.bordeIzquierdo), cifra(m.bordeDerecho))};
        });

        // Verbs and pictures.
        caso("background not among the pictures", [](Mundo &m) {
            // A background name the picture set lacks.
            m.pantallas[kBodega - 1].fondo = "bodegga";
            return QStringList{
                QStringLiteral("pantalla %1: its background \"bodegga\" is not among the pictures").arg(kBodega)};
        });
        caso("verb picture not among the pictures", [](Mundo &m) {
            // The second verb's highlighted picture is misnamed. Its one-based number is 2.
            m.verbos[1].encendido = "hablar9";
            return QStringList{
                QStringLiteral("verbo 2 \"%1\": its highlighted picture \"hablar9\" is not among the pictures")
                    .arg(de(m.verbos[1].nombre))};
        });
        caso("verb of three things", [](Mundo &m) {
            // Three things is above the limit of two.
            const size_t k = otroVerbo(m, [](Verbo &v) { v.cosas = 3; });
            return QStringList{QStringLiteral("verbo %1 \"Oler\": names 3 things; a verb names one or two").arg(k)};
        });
        caso("verb whose sentence starts with another word", [](Mundo &m) {
            // The prefix must begin with the verb's own word.
            const size_t k = otroVerbo(m, [](Verbo &v) { v.prefijo = "Husmear "; });
            return QStringList{QStringLiteral("verbo %1 \"Oler\": its sentence starts \"Husmear \", not with its word "
                                              "\"Oler\" and a blank")
                                   .arg(k)};
        });
        caso("verb with no blank before the first name", [](Mundo &m) {
            // The prefix has the word but no blank before the first thing's name.
            const size_t k = otroVerbo(m, [](Verbo &v) { v.prefijo = "Oler a"; });
            return QStringList{QStringLiteral("verbo %1 \"Oler\": its sentence starts \"Oler a\", with no blank before "
                                              "the first name")
                                   .arg(k)};
        });

        // A two-thing verb needs enlace to join its names. A null enlace means there is none.
        caso("two-thing verb with no word to join them", [](Mundo &m) {
            const size_t k = otroVerbo(m, [](Verbo &v) {
                v.cosas = 2;
                v.enlace = nullptr;
            });
            return QStringList{QStringLiteral("verbo %1 \"Oler\": names two things with no word to join them "
                                              "(such as \" con \")")
                                   .arg(k)};
        });
        // The join word must have a blank on each side, as in " con ".
        caso("two-thing verb joining them with no blanks", [](Mundo &m) {
            const size_t k = otroVerbo(m, [](Verbo &v) {
                v.cosas = 2;
                v.enlace = "con";
            });
            return QStringList{
                QStringLiteral("verbo %1 \"Oler\": joins its two things with \"con\", not a word between blanks")
                    .arg(k)};
        });

        // The answers for everything else.
        caso("word match with no lines", [](Mundo &m) {
            // A word match added with only its pattern and no lines. It is numbered as the last.
            m.comodines.push_back({.patron = "SILBAR"});
            return QStringList{QStringLiteral("comodín %1 \"SILBAR\": has no lines").arg(m.comodines.size())};
        });
        // With no tall tales left, every comodín marked mentira is reported, in table order. The
        // loop builds the expected list from the small world, so it follows however many there
        // are.
        caso("tall tales missing", [](Mundo &m) {
            m.mentiras = {};
            QStringList r;
            for (size_t k = 0; k < m.comodines.size(); ++k)
                if (m.comodines[k].mentira)
                    r << QStringLiteral("comodín %1 \"%2\": tells a tall tale, but there are none")
                             .arg(k + 1)
                             .arg(de(m.comodines[k].patron));
            return r;
        });

        // Five a writer's start let through, or named for another cause.
        caso("answer line wider than the list", [](Mundo &m) {
            // The line is kept both as a QString, for the message, and as a UTF-8 literal, for the
            // row. kRenglon counts QString characters, so "í" and "á" count one each. The line is
            // longer than 60.
            auto [o, donde] = fila(m, kCalle, "MIRAR FAROLA");
            const QString linea = QStringLiteral("Una farola que no alumbra ni de día ni de noche, ni nunca jamás.");
            o->lineas = {"Una farola que no alumbra ni de día ni de noche, ni nunca jamás."};
            return QStringList{
                donde + QStringLiteral(": line 1 \"%1\" is %2 px wide, wider than the answers' list (60 px), which "
                                       "cuts it off")
                            .arg(linea)
                            .arg(linea.size())};
        });
        caso("conversation with someone not on the screen", [](Mundo &m) {
            // A row copied from the park, its conversation left as it was.
            const QString donde = anadir(m, kCalle, {.claves = {"HABLAR CON CARTEL"}, .charla = "vecino"});
            return QStringList{donde +
                               ": starts the conversation \"vecino\", whose other speaker \"Vecino\" is no "
                               "thing of screen " +
                               QString::number(kCalle)};
        });
        caso("one item spelt two ways", [](Mundo &m) {
            // MIRAR JARDINERO now gives "LUPA", which differs only in case from what COGER LUPA
            // gives. The message quotes the first row's spelling read back through its pointer.
            auto [primera, dondePrimera] = fila(m, kCaseta, "COGER LUPA");
            auto [o, donde] = fila(m, kCaseta, "MIRAR JARDINERO");
            o->dar = "LUPA";
            return QStringList{donde + QStringLiteral(": gives the item \"LUPA\", which %1 gives as \"%2\": one item, "
                                                      "spelt two ways")
                                           .arg(dondePrimera, de(primera->dar))};
        });
        caso("thing named with the join word", [](Mundo &m) {
            // The key is renamed with the thing, so the only message left is the one about " con "
            // splitting the sentence.
            auto [c, donde] = cosa(m, kCalle, "Cartel");
            c->nombre = "Cartel con flecha";
            fila(m, kCalle, "MIRAR CARTEL").first->claves = {"MIRAR CARTEL CON FLECHA"};
            return QStringList{QString(donde).replace("\"Cartel\"", "\"Cartel con flecha\"") +
                               ": its name holds \" con \", the word that joins the two things of \"Usar\", so a "
                               "sentence naming it is cut there"};
        });
        caso("item named with the join word", [](Mundo &m) {
            // The global row's two keys are updated to the new item name, so nothing else turns up
            // and only the join-word message remains.
            auto [o, donde] = fila(m, kCaseta, "COGER LUPA");
            o->dar = "Lupa con mango";
            fila(m, 0, "USAR LUPA CON BOTELLA").first->claves = {"USAR LUPA CON MANGO CON BOTELLA",
                                                                 "USAR BOTELLA CON LUPA CON MANGO"};
            return QStringList{donde +
                               ": gives the item \"Lupa con mango\", whose name holds \" con \", the word that "
                               "joins the two things of \"Usar\", so a sentence naming it is cut there"};
        });
        caso("tall tale with no lines", [](Mundo &m) {
            // Empties the last tall tale, numbered by the list's size.
            m.mentiras.back() = {};
            return QStringList{QStringLiteral("mentira %1: has no lines").arg(m.mentiras.size())};
        });
        caso("no refusals", [](Mundo &m) {
            // With no refusals, a sentence that no row answers has no line at all.
            m.negativas = {};
            return QStringList{"negativas: there are none, so a sentence nothing answers gets no line"};
        });
    }

    // Each row plants into its own fresh copy, so cases never mix.
    void plantado() {
        QFETCH(Siembra, siembra);
        Mundo m = prueba::mundoDeEnsayo();
        const QStringList esperados = siembra(m);
        // An empty expectation would only repeat sinProblemas. This guard makes sure every planted
        // case names its message.
        QVERIFY(!esperados.isEmpty());
        // QCOMPARE on the lists checks order and count as well as text.
        QCOMPARE(revisar(m, prueba::dibujosDeEnsayo(), kRenglon), esperados);
    }

    // The key table: a key code two rows take, and a row a document does not
    // list, each planted alone in a copy of the real table; the documents
    // here list the real table's keys.
    void teclas_data() {
        // 0 leaves the table as it is, 1 duplicates a key code, and 2 adds a row no document
        // lists.
        QTest::addColumn<int>("plantar");
        QTest::newRow("as it is") << 0;
        QTest::newRow("a key bound twice") << 1;
        QTest::newRow("a row no document lists") << 2;
    }
    void teclas() {
        QFETCH(int, plantar);
        std::vector<FilaDeTeclas> tabla;
        QStringList enIngles, nombres;
        // Builds the check's table from the real key table. The two documents, the README and the
        // Spanish manual page, list exactly its English and Spanish names, so case 0 expects
        // nothing.
        for (const contenido::Tecla &t : contenido::tabla(contenido::mundo().verbos)) {
            tabla.push_back({t.nombre, t.enIngles, t.codigos});
            enIngles << t.enIngles;
            nombres << t.nombre;
        }
        std::vector<ListaDeTeclas> documentos = {{"README.md", enIngles, true},
                                                 {"packaging/man/telmurcio.es.6", nombres, false}};
        QStringList esperados;
        if (plantar == 1) {
            // A row copied, its key left as it was.
            const auto primera =
                std::find_if(tabla.begin(), tabla.end(), [](const FilaDeTeclas &f) { return f.codigos.size() == 1; });
            QVERIFY(primera != tabla.end());
            const QString llamada = primera->nombre;
            // One-based position of the original row.
            const auto fila = primera - tabla.begin() + 1;
            FilaDeTeclas copia = *primera;
            // Both names are set to "F12", so the only thing the copy shares with the original is
            // its code.
            copia.nombre = copia.enIngles = "F12";
            tabla.push_back(copia);
            esperados << QStringLiteral(
                             "tecla %1 \"F12\": its key %2 is tecla %3 \"%4\"'s already, so a press of "
                             "it asks for one of two actions")
                             .arg(tabla.size())
                             .arg(QString::fromLatin1(QMetaEnum::fromType<Qt::Key>().valueToKey(copia.codigos.front())))
                             .arg(fila)
                             .arg(llamada);
            // Both documents list F12, so the only message is the duplicate code.
            for (ListaDeTeclas &d : documentos)
                d.nombres << "F12";  // the documents list it
        } else if (plantar == 2) {
            // F9 is listed by no document, so one message comes out per document, in the order of
            // the documents vector.
            tabla.push_back({"F9", "F9", {Qt::Key_F9}});
            for (const ListaDeTeclas &d : documentos)
                esperados << QStringLiteral("tecla %1 \"F9\": %2 does not list \"F9\" among its keys")
                                 .arg(tabla.size())
                                 .arg(d.archivo);
        }
        QCOMPARE(revisarTeclas(tabla, documentos), esperados);
    }

    // A writer's mistakes, each planted alone in a copy of the real case, and
    // the one sentence that names it.
    void enElCaso_data() {
        QTest::addColumn<Siembra>("siembra");
        auto caso = [](const char *nombre, const Siembra &s) { QTest::newRow(nombre) << s; };
        // These cases run on the real world and its real pictures, where the play paths are longer
        // than in the small world.
        caso("a conversation gives an item every play holds", [](Mundo &m) {
            auto [c, donde] = charla(m, "jefe");
            // The conversation's last step gives an item its own starting row already needs, so
            // every play that reaches it holds the item.
            c->pasos.back().objeto = "Papel y sangre";  // its row needs it
            return QStringList{donde + QStringLiteral(", paso %1: gives the item \"Papel y sangre\", which every play "
                                                      "reaching it holds already, so \"Mejor no.\" replaces its lines")
                                           .arg(c->pasos.size())};
        });
        caso("a row gives an item every play holds", [](Mundo &m) {
            // Screen 9's row gives the very item its key names, so any play that clicks it holds
            // the item already.
            auto [o, donde] = fila(m, 9, "USAR PAPEL Y SANGRE CON JEFE");
            o->dar = "Papel y sangre";  // its key names it
            return QStringList{donde +
                               ": gives the item \"Papel y sangre\", which every play reaching it holds already, "
                               "so \"Mejor no.\" replaces its lines"};
        });
        caso("a row takes an item no play holds there", [](Mundo &m) {
            // The global row takes an item that no play holds when it answers, so nothing is
            // taken.
            auto [o, donde] = fila(m, 0, "USAR SUPER CALIENTA BURRAS CON SANGRE DE JIM");
            o->quitar = "Calienta Burras";
            return QStringList{donde +
                               ": takes the item \"Calienta Burras\", which no play reaching it holds, so it "
                               "takes nothing"};
        });
        caso("a misspelt placeholder", [](Mundo &m) {
            // "$2" in place of "%2", so the template is filled with %1 and %2 but holds only %1.
            m.pistas.dos = "Me huele que %1 tiene algo que ver con $2.";
            return QStringList{
                "pista \"dos\": \"Me huele que %1 tiene algo que ver con $2.\" is filled with %1 and %2, "
                "but holds %1"};
        });
        caso("an empty template", [](Mundo &m) {
            // The lost-clue template emptied.
            m.pistas.perdida = "";
            return QStringList{"pista \"perdida\": the template is empty"};
        });
        caso("a conversation without its other speaker", [](Mundo &m) {
            auto [c, donde] = charla(m, "negro");
            // The same missing-speaker rule, checked on a conversation of the real world.
            c->otro = nullptr;
            return QStringList{donde +
                               ": names no other speaker (otro), so his lines are heard with no one saying them"};
        });
        caso("two things of one name on a screen", [](Mundo &m) {
            // pantallas[4] is screen 5. The message shows that its cosa 1 is already "Cartel", so
            // a second thing of that name is reported as the last one.
            std::vector<Cosa> &cs = m.pantallas[4].cosas;
            cs.push_back({"Cartel", {8000, 8600, 3000, 3500}});
            return QStringList{
                QStringLiteral("pantalla 5, cosa %1 \"Cartel\": cosa 1 has the same name, so no sentence "
                               "or screen reader tells them apart")
                    .arg(cs.size())};
        });
        caso("a story flag set by the winning row", [](Mundo &m) {
            // Screen 4's winning row now sets a flag that no later play can read.
            auto [o, donde] = fila(m, 4, "USAR HIPER CALIENTA BURRAS CON NEGRO");
            o->marca = "detenido";
            return QStringList{donde + ": wins the game, so the story flag \"detenido\" it sets is never read"};
        });
    }
    void enElCaso() {
        QFETCH(Siembra, siembra);
        Mundo m = contenido::mundo();
        const QStringList esperados = siembra(m);
        // Called with two arguments, without kRenglon, unlike the small world's tests.
        QCOMPARE(revisar(m, prueba::dibujosReales()), esperados);
    }

    // What a row does, combined as the rules apply it in order, where no step
    // hides or voids another: the check finds nothing.
    void combinado_data() {
        QTest::addColumn<Siembra>("siembra");
        auto caso = [](const char *nombre, const Siembra &s) { QTest::newRow(nombre) << s; };
        caso("a door that gives an item", [](Mundo &m) {
            // The door gives an item, and a global MIRAR LINTERNA row is added so the item is
            // named by a key and is not dead.
            fila(m, kParque, "USAR CASETA").first->dar = "Linterna";
            anadir(m, 0, comentario("MIRAR LINTERNA"));
            return QStringList{};
        });
        caso("a door that sets a flag", [](Mundo &m) {
            // The flag is set on entering the cellar and read by a cellar row, so it is both set
            // and waited for.
            fila(m, kCalle, "USAR LLAVE CON PUERTA").first->marca = "bodegaAbierta";
            fila(m, kBodega, "MIRAR BOTELLA").first->si = "bodegaAbierta";
            return QStringList{};
        });
        caso("a door into a conversation", [](Mundo &m) {
            // The lines are cleared because a conversation row's lines never show, which the
            // planted case reports.
            Orden *o = fila(m, kParque, "USAR CASETA").first;
            o->lineas = {};
            o->charla = "jardinero";
            return QStringList{};
        });
        caso("a conversation after an item", [](Mundo &m) {
            // Giving an item while starting a talk is allowed, as the empty result shows.
            fila(m, kCaseta, "HABLAR CON JARDINERO").first->dar = "Lupa";
            return QStringList{};
        });
        caso("a win with a last line in white", [](Mundo &m) {
            Orden *o = fila(m, kParque, "USAR HUELLAS CON VECINO").first;
            // A winning row may write a last line in white.
            o->lineas = {"¡Fue usted!"};
            o->blanco = true;
            return QStringList{};
        });
    }
    void combinado() {
        QFETCH(Siembra, siembra);
        Mundo m = prueba::mundoDeEnsayo();
        // The returned list is empty for every row here and is not used. Only the check's result
        // is tested.
        siembra(m);
        const QStringList problemas = revisar(m, prueba::dibujosDeEnsayo());
        QVERIFY2(problemas.isEmpty(), qPrintable(QLatin1Char('\n') + problemas.join(QLatin1Char('\n'))));
    }

    // With no pictures at all, every picture the world names is missing.
    void sinDibujos() {
        // With an empty picture set, only missing-picture messages are expected.
        const Mundo &m = prueba::mundoDeEnsayo();
        const QStringList problemas = revisar(m, {});
        // One background per screen plus two pictures per verb. For example, 4 screens and 8 verbs
        // would give 20.
        QCOMPARE(problemas.size(), qsizetype(m.pantallas.size() + 2 * m.verbos.size()));
        for (const QString &p : problemas)
            QVERIFY2(p.endsWith(QLatin1String("is not among the pictures")), qPrintable(p));
    }

    // What clicks on a screen build for a key: the names in their own
    // spelling, a two-thing verb completed by a door, and nothing where a name
    // cannot be clicked.
    void frases_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("frases");
        // Keys are in capitals, but the sentences come back in the names' own spelling.
        QTest::newRow("thing") << int(kCalle) << "MIRAR FAROLA" << QStringList{"Mirar Farola"};
        QTest::newRow("door completes") << int(kCalle) << "USAR PUERTA" << QStringList{"Usar Puerta"};
        QTest::newRow("item before a door")
            << int(kCalle) << "USAR LLAVE CON PUERTA" << QStringList{"Usar Llave con Puerta"};
        // LLAVE is an item, and an item never completes "Usar", so no sentence results.
        QTest::newRow("an item completes nothing") << int(kCalle) << "USAR LLAVE" << QStringList{};
        QTest::newRow("thing of another screen") << int(kParque) << "MIRAR FAROLA" << QStringList{};
        // Huellas can be held anywhere, but Vecino is in the park only, so the street builds
        // nothing.
        QTest::newRow("item anywhere, thing elsewhere") << int(kCalle) << "USAR HUELLAS CON VECINO" << QStringList{};
        QTest::newRow("item and thing") << int(kParque) << "USAR HUELLAS CON VECINO"
                                        << QStringList{"Usar Huellas con Vecino"};
        QTest::newRow("corpse where it shows")
            << int(kBodega) << "USAR MUERTO CON HUELLAS" << QStringList{"Usar Muerto con Huellas"};
        QTest::newRow("corpse elsewhere") << int(kCalle) << "MIRAR MUERTO" << QStringList{};
        // Botella is both a thing and an item, yet the result holds the sentence once.
        QTest::newRow("thing and item of one name") << int(kBodega) << "COGER BOTELLA" << QStringList{"Coger Botella"};
        // The verb's own prefix holds "con", but the key still gives a single sentence.
        QTest::newRow("verb whose sentence holds con")
            << int(kParque) << "HABLAR CON VECINO" << QStringList{"Hablar con Vecino"};
        QTest::newRow("no verb") << int(kCalle) << "ABRIR PUERTA" << QStringList{};
    }
    void frases() {
        QFETCH(int, pantalla);
        QFETCH(QString, clave);
        // Alcance is built from the small world. frases returns every sentence the clicks on that
        // screen can build for the key, compared with the "frases" column.
        const Alcance alcance(prueba::mundoDeEnsayo());
        QTEST(alcance.frases(pantalla, clave), "frases");
    }

    // The corpse shows only where the door that brings it leads, every screen
    // can be reached, and the items come from the start, the rows and the talks.
    void alcance() {
        const Mundo &m = prueba::mundoDeEnsayo();
        const Alcance a(m);
        // Every screen from 1 to the last is reachable. The corpse shows on the cellar alone.
        for (int n = 1; n <= int(m.pantallas.size()); ++n) {
            QVERIFY(a.alcanzada(n));
            QCOMPARE(a.muertoEn(n), n == kBodega);
        }
        // Numbers outside 1 to the screen count are never reachable.
        QVERIFY(!a.alcanzada(0) && !a.alcanzada(int(m.pantallas.size()) + 1));
        // The list is compared in order: the start's item, then those given by rows and
        // conversations.
        QCOMPARE(a.objetos(), (QStringList{"Libreta", "Huellas", "Botella", "Lupa", "Llave"}));
    }
};

// Runs the tests without a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(PruebaRevision)
#include "tst_analisis_revision.moc"
