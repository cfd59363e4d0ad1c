// SPDX-License-Identifier: GPL-3.0-or-later
// The content's check: one mistake of each kind planted in a copy of the real
// world, and exactly the message that names it (or the few it leads to)
// expected back. What clicks reach on the real screens, which the check and
// the script's tests build on.
#include "content/contenido.h"
#include "core/alcance.h"
#include "core/revision.h"
#include "core/vista.h"
#include "dibujos_reales.h"

#include <QTest>
#include <functional>

using namespace nucleo;

// Plants a mistake in the world; returns what the check must say.
using Siembra = std::function<QStringList(Mundo &)>;
// Registering the callable type lets QTest carry a whole planting function as one data column, so
// each row of plantado_data can mutate the world in its own way.
Q_DECLARE_METATYPE(Siembra)

namespace {

// Numbers go through double and QString::number's default format, so a whole float such as 3345 is
// spelt "3345" with no decimals in the expected text.
QString cifra(float v) { return QString::number(double(v)); }
// Names are read as UTF-8, so an accented name such as "Periódico" keeps its accent in the
// expected text.
QString de(const char *t) { return QString::fromUtf8(t); }

// Screens are numbered from 1 and 0 stands for the rows that hold on every screen. For example, n
// 3 picks pantallas[2]. A number past the last screen is not checked here.
std::vector<Orden> &ordenes(Mundo &m, int n) { return n ? m.pantallas[size_t(n - 1)].ordenes : m.globales; }

QString dondeOrden(int n, size_t k, const char *clave) {
    // Row positions are printed from 1. For example, n 5, k 0, "COGER CARTEL" gives `pantalla 5,
    // orden 1 "COGER CARTEL"`, and n 0, k 2 gives `orden global 3 "..."`.
    return (n ? QStringLiteral("pantalla %1, orden %2").arg(n).arg(k + 1)
              : QStringLiteral("orden global %1").arg(k + 1)) +
           QStringLiteral(" \"%1\"").arg(de(clave));
}

// The row of screen n (0: of every screen) whose first key is that, and where
// the check says it is.
std::pair<Orden *, QString> fila(Mundo &m, int n, const char *clave) {
    // Only a row's first spelling is compared, rows with no keys are skipped, and the first match
    // wins.
    std::vector<Orden> &os = ordenes(m, n);
    for (size_t k = 0; k < os.size(); ++k)
        if (!os[k].claves.empty() && qstrcmp(os[k].claves.front(), clave) == 0)
            return {&os[k], dondeOrden(n, k, clave)};
    // qFatal ends the whole run, so a case whose row has been renamed in the content stops loudly
    // instead of planting into nothing.
    qFatal("no row \"%s\" on screen %d", clave, n);
}

// A new last row of screen n (0: of every screen), and where the check says it is.
QString anadir(Mundo &m, int n, const Orden &o) {
    ordenes(m, n).push_back(o);
    // The position is taken after the push, so it is the new last index. A row with no keys is
    // labelled with an empty key.
    return dondeOrden(n, ordenes(m, n).size() - 1, o.claves.empty() ? "" : o.claves.front());
}

std::pair<Cosa *, QString> cosa(Mundo &m, int n, const char *nombre) {
    // Things belong to screens only, so n must be at least 1; there is no global list of things.
    std::vector<Cosa> &cs = m.pantallas[size_t(n - 1)].cosas;
    for (size_t k = 0; k < cs.size(); ++k)
        if (qstrcmp(cs[k].nombre, nombre) == 0)
            return {&cs[k], QStringLiteral("pantalla %1, cosa %2 \"%3\"").arg(n).arg(k + 1).arg(de(nombre))};
    // As with rows, a missing thing aborts the run rather than returning a null pointer.
    qFatal("no thing \"%s\" on screen %d", nombre, n);
}

std::pair<Charla *, QString> charla(Mundo &m, const char *clave) {
    // Keys are compared exactly and case-sensitively, so "Hablar con negro" and "Hablar con Negro"
    // are different conversations here. With duplicates, the first one is found.
    for (size_t k = 0; k < m.charlas.size(); ++k)
        if (qstrcmp(m.charlas[k].clave, clave) == 0)
            return {&m.charlas[k], QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(clave))};
    qFatal("no conversation \"%s\"", clave);
}

QString dondeCharla(const Mundo &m, size_t k) {
    // This works by index, for conversations just appended, where a lookup by key would find an
    // earlier one with the same sentence.
    return QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(m.charlas[k].clave));
}

// This is a row with one line and no key. The "row with no key" case uses it as is, and comentario
// gives it a key.
const Orden kComentario = {.claves = {}, .lineas = {"Vaya."}};

Orden comentario(const char *clave) {
    // This copies the template, so cases that change the returned row never touch kComentario.
    Orden o = kComentario;
    o.claves = {clave};
    return o;
}

}  // namespace

// Each row of plantado plants one mistake into a fresh copy of the content world. It then compares
// the check's whole list of messages, in order, so any extra or missing message fails the row.
class PruebaRevision : public QObject {
    Q_OBJECT

private slots:
    void plantado_data() {
        QTest::addColumn<Siembra>("siembra");
        // The helper exists so each case reads as a name followed by its planting lambda.
        auto caso = [](const char *nombre, const Siembra &s) { QTest::newRow(nombre) << s; };
        // These are computed once as strings, so lambdas that capture by value can format the
        // picture size into their expected messages.
        const QString alto = cifra(kEscenaAlto), ancho = cifra(kEscenaAncho);
        // Screens are numbered from 1, so size()+1 is the first number with no screen. It is taken
        // from the unchanged world, not from the copy a case mutates.
        const int nueva = int(contenido::mundo().pantallas.size()) + 1;  // a screen that does not exist

        // The six mistakes the content once let through, or named only by unrelated failures.
        caso("box below the picture", [=](Mundo &m) {
            auto [c, donde] = cosa(m, 1, "Arbol");
            // Both vertical edges are put past the picture's height, so the box lies wholly below
            // it. The expected message cites y1, the top edge.
            c->caja = {1140, 2670, kEscenaAlto + 145, kEscenaAlto + 645};
            return QStringList{donde +
                               QStringLiteral(": box lies below the scene picture (y1 %1, the picture is %2 high)")
                                   .arg(cifra(kEscenaAlto + 145), alto)};
        });
        caso("box right of the picture", [=](Mundo &m) {
            auto [c, donde] = cosa(m, 1, "Letras");
            // Both horizontal edges start past the width, so the whole box lies right of the
            // picture; the message cites x1.
            c->caja = {kEscenaAncho + 125, kEscenaAncho + 825, 690, 1335};
            return QStringList{donde +
                               QStringLiteral(": box lies right of the scene picture (x1 %1, the picture is %2 wide)")
                                   .arg(cifra(kEscenaAncho + 125), ancho)};
        });
        caso("exit to a screen that does not exist", [=](Mundo &m) {
            // pantallas[1] is screen 2, the screen the message names.
            m.pantallas[1].adelante.destino = nueva;
            return QStringList{
                QStringLiteral("pantalla 2, salida adelante: leads to screen %1, which does not exist").arg(nueva)};
        });
        caso("condition on a flag nobody sets", [](Mundo &m) {
            // Only the condition changes, so the one expected message is about the flag that
            // nothing sets.
            auto [o, donde] = fila(m, 9, "HABLAR CON JEFE");
            o->si = "jefeContento";
            return QStringList{donde + ": waits for the story flag \"jefeContento\", which nothing sets"};
        });
        caso("item taken under a name never given", [](Mundo &m) {
            // The giving row spells the item without the accent, and the taking row below spells
            // it with one. The message locates the taking row, whose position comes from the
            // second anadir.
            Orden coger = comentario("COGER CARTEL");
            coger.dar = "Periodico";
            anadir(m, 5, coger);
            Orden usar = comentario("USAR PERIODICO CON CAMINO");
            usar.quitar = "Periódico";
            const QString donde = anadir(m, 5, usar);
            return QStringList{donde + ": takes the item \"Periódico\", which nothing gives (\"Periodico\" is given)"};
        });
        caso("key no click can build", [](Mundo &m) {
            // "PERIODIKO" matches no thing or item on screen 5, so no click sequence can build
            // this key.
            const QString donde = anadir(m, 5, comentario("COGER PERIODIKO"));
            return QStringList{donde + ": no thing or item named \"PERIODIKO\" can be clicked there"};
        });

        // Boxes and what can be clicked.
        caso("box edges out of order", [](Mundo &m) {
            auto [c, donde] = cosa(m, 8, "Espejo");
            // Here x1 is greater than x2. The message quotes both edges as written.
            c->caja = {4020, 3345, 540, 1200};
            return QStringList{donde + ": box edges out of order (x1 4020 is not left of x2 3345)"};
        });
        caso("box above the picture", [](Mundo &m) {
            auto [c, donde] = cosa(m, 7, "Notas 2");
            // Only the top edge moves above 0; the other edges keep their content values.
            c->caja.y1 = -30;
            return QStringList{donde + ": box reaches above the scene picture (y1 -30 < 0)"};
        });
        caso("box left of the picture", [](Mundo &m) {
            auto [c, donde] = cosa(m, 7, "Notas 1");
            c->caja.x1 = -30;
            return QStringList{donde + ": box reaches left of the scene picture (x1 -30 < 0)"};
        });
        caso("box past the right edge", [=](Mundo &m) {
            auto [c, donde] = cosa(m, 5, "Cartel");
            // Only the right edge moves, 45 units past the picture's width.
            c->caja.x2 = kEscenaAncho + 45;
            return QStringList{donde + QStringLiteral(": box reaches right of the scene picture (x2 %1 > %2)")
                                           .arg(cifra(kEscenaAncho + 45), ancho)};
        });
        caso("thing under a later box", [](Mundo &m) {
            std::vector<Cosa> &cs = m.pantallas[4].cosas;
            // Inserting at the front makes Piedra thing 1. Its box lies inside the path's box,
            // which comes later, and later boxes take a click first.
            cs.insert(cs.begin(), Cosa{"Piedra", {5400, 5500, 1600, 1700}});  // inside the path, which comes later
            return QStringList{"pantalla 5, cosa 1 \"Piedra\": can never be clicked: later boxes cover it"};
        });
        caso("thing under the corpse", [](Mundo &m) {
            auto [c, donde] = cosa(m, 3, "Taza");
            const Caja &k = m.muerto.caja;
            // The box runs from 100 to 400 past the corpse box's top-left corner, so it sits
            // inside any corpse box at least 400 wide and high.
            c->caja = {k.x1 + 100, k.x1 + 400, k.y1 + 100, k.y1 + 400};
            return QStringList{donde + ": can never be clicked: later boxes or the corpse cover it"};
        });
        caso("corpse below the picture", [=](Mundo &m) {
            // The corpse is labelled `muerto "Muerto"` rather than by screen, since it has its own
            // box.
            m.muerto.caja.y2 = kEscenaAlto + 300;
            return QStringList{QStringLiteral("muerto \"Muerto\": box reaches below the scene picture (y2 %1 > %2)")
                                   .arg(cifra(kEscenaAlto + 300), alto)};
        });

        // Keys.
        caso("key not in capitals", [](Mundo &m) {
            // The location is built from the old key before the key changes, so the key text in it
            // is replaced to match the new spelling.
            auto [o, donde] = fila(m, 1, "MIRAR ARBOL");
            o->claves = {"Mirar Arbol"};
            return QStringList{donde.replace("MIRAR ARBOL", "Mirar Arbol") +
                               ": the key is not in capitals, so no sentence ever matches it"};
        });
        caso("key with no verb",
             [](Mundo &m) { return QStringList{anadir(m, 1, comentario("ABRIR PUERTA")) + ": no verb starts it"}; });
        caso("corpse where it never shows", [](Mundo &m) {
            // The corpse shows only on screen 3 (see alcance()), so a key naming it on screen 1
            // can never be built.
            return QStringList{anadir(m, 1, comentario("MIRAR MUERTO")) +
                               ": \"MUERTO\" is the corpse, which never shows there"};
        });
        caso("two-thing verb with a thing that leaves it open", [](Mundo &m) {
            // "Usar" takes two things, and "TAZA" is not a thing that completes the sentence after
            // one name.
            return QStringList{anadir(m, 3, comentario("USAR TAZA")) +
                               ": \"Usar\" waits for a second thing after \"TAZA\", which does not complete the "
                               "sentence"};
        });
        caso("a thing that completes the sentence named first", [](Mundo &m) {
            // A door completes a "Usar" sentence at once (frases: "USAR PUERTA" becomes "Usar
            // Puerta"), so "CON ARBOL" can never follow.
            return QStringList{anadir(m, 1, comentario("USAR PUERTA CON ARBOL")) +
                               ": \"PUERTA\" completes the sentence, so nothing can follow it"};
        });
        caso("global key no screen can build", [](Mundo &m) {
            // A global row is checked against every screen, hence the "on any screen" wording.
            return QStringList{anadir(m, 0, comentario("MIRAR PERIODIKO")) +
                               ": no thing or item named \"PERIODIKO\" can be clicked on any screen"};
        });
        caso("global key naming things of two screens", [](Mundo &m) {
            // Each name is clickable somewhere, but never both on one screen; "ARBOL", for one, is
            // absent on screen 2 (see frases).
            return QStringList{anadir(m, 0, comentario("USAR ARBOL CON COCHE")) +
                               ": its names are never all on one screen"};
        });
        caso("row with no key", [](Mundo &m) {
            // kComentario is pushed as is, so the location has no key part. It is the last row, so
            // its 1-based number is the new size.
            ordenes(m, 1).push_back(kComentario);
            return QStringList{QStringLiteral("pantalla 1, orden %1: has no key").arg(ordenes(m, 1).size())};
        });
        caso("row with three keys", [](Mundo &m) {
            auto [o, donde] = fila(m, 3, "USAR MUERTO CON PAPEL");
            // The row already has its first spelling; a pushed second spelling would make three.
            o->claves.push_back("COGER MUERTO");
            return QStringList{donde + ": has 3 keys; a row holds one or two spellings"};
        });
        caso("row behind an earlier one", [](Mundo &m) {
            std::vector<Orden> &os = ordenes(m, 11);
            auto [o, donde] = fila(m, 11, "HABLAR CON CORNUDO");  // the one that waits for the flag
            // This is the found row's index from its pointer's offset into the vector, computed
            // before the swap moves it.
            const size_t k = size_t(o - os.data());
            // Swapping puts the flag-waiting row after its neighbour, which then answers first.
            // For example, found at index 3 (orden 4), it becomes orden 5, and the message says
            // orden 4 takes it.
            std::swap(os[k], os[k + 1]);
            return QStringList{dondeOrden(11, k + 1, "HABLAR CON CORNUDO") +
                               QStringLiteral(": never answers: orden %1 takes every such sentence first").arg(k + 1)};
        });
        caso("row behind a global one", [](Mundo &m) {
            // The global row is appended and takes the sentence before screen 1's own row. Its
            // number is the new count of global rows.
            anadir(m, 0, comentario("MIRAR ARBOL"));
            // Screen 1's rows are untouched, so the shadowed row is still found by its key.
            return QStringList{fila(m, 1, "MIRAR ARBOL").second +
                               QStringLiteral(": never answers: orden global %1 takes every such sentence first")
                                   .arg(m.globales.size())};
        });

        // What rows do.
        caso("door to a screen that does not exist", [=](Mundo &m) {
            auto [o, donde] = fila(m, 7, "USAR OFICINA/ASEO");
            // The two expected messages show this door is the only way into screen 8. Sending it
            // to a missing screen also leaves screen 8 unreached.
            o->pantalla = nueva;
            return QStringList{donde + QStringLiteral(": enters screen %1, which does not exist").arg(nueva),
                               "pantalla 8: no arrow or door leads there from the start"};
        });
        caso("screen named by a row that enters none", [](Mundo &m) {
            auto [o, donde] = fila(m, 1, "USAR PUERTA");
            // Only the screen number is set, not the effect that enters a screen, so the number
            // has no use.
            o->pantalla = 3;
            return QStringList{donde + ": names screen 3 but enters none"};
        });
        caso("corpse brought by a row that enters no screen", [](Mundo &m) {
            auto [o, donde] = fila(m, 1, "MIRAR LETRAS");
            // The corpse flag only has meaning on a row that enters a screen.
            o->conMuerto = true;
            return QStringList{donde + ": brings the corpse but enters no screen"};
        });
        caso("item given by a door", [](Mundo &m) {
            auto [o, donde] = fila(m, 1, "GOLPEAR PUERTA");
            // This row enters a screen, and the message says such a row never hands out its item.
            o->dar = "Llave";
            return QStringList{donde + ": enters a screen, so it never gives the item \"Llave\""};
        });
        caso("lines of a conversation row", [](Mundo &m) {
            auto [o, donde] = fila(m, 4, "HABLAR CON NEGRO");
            // A conversation row plays the conversation instead, so any lines set here are never
            // written.
            o->lineas = {"Hola."};
            return QStringList{donde + ": starts a conversation, so its lines never show"};
        });
        caso("row that writes nothing", [](Mundo &m) {
            auto [o, donde] = fila(m, 8, "MIRAR ESPEJO");
            // An empty line list on a plain row means the click answers with nothing.
            o->lineas = {};
            return QStringList{donde + ": writes no line"};
        });

        // Items and story flags.
        caso("dead item", [](Mundo &m) {
            Orden coger = comentario("COGER CAJONES");
            // "Revista" appears nowhere else, so no command can use the item once it is taken.
            coger.dar = "Revista";
            return QStringList{anadir(m, 8, coger) +
                               ": gives the item \"Revista\", which no command names (a dead item)"};
        });
        caso("dead item from a conversation", [](Mundo &m) {
            auto [c, donde] = charla(m, "Hablar con D. Miguel");
            // Conversation steps can give items too, and they are checked like rows.
            c->pasos.front().objeto = "Ladrillo";
            return QStringList{donde + ", paso 1: gives the item \"Ladrillo\", which no command names (a dead item)"};
        });
        caso("start item no command names", [](Mundo &m) {
            // The expected messages show the old start item was what made "PLACA" clickable.
            // Replacing it also breaks the global row "MIRAR PLACA", whose message comes first.
            m.inicio.objeto = "Carnet";
            const QString mirar = fila(m, 0, "MIRAR PLACA").second;
            return QStringList{mirar + ": no thing or item named \"PLACA\" can be clicked on any screen",
                               "inicio: gives the item \"Carnet\", which no command names (a dead item)"};
        });
        caso("flag set and never read", [](Mundo &m) {
            auto [o, donde] = fila(m, 8, "MIRAR ESPEJO");
            // Setting a flag is only a mistake when no row waits for it; "espejoVisto" is waited
            // for nowhere.
            o->marca = "espejoVisto";
            return QStringList{donde + ": sets the story flag \"espejoVisto\", which no command waits for"};
        });
        caso("conversation flag never read", [](Mundo &m) {
            auto [c, donde] = charla(m, "Hablar con D. Miguel");
            c->marca = "habladoGuarda";
            return QStringList{donde + ": sets the story flag \"habladoGuarda\", which no command waits for"};
        });

        // Conversations.
        caso("conversation no row starts", [](Mundo &m) {
            // The designated initializer leaves all other fields at their defaults; one line from
            // Habla::Otro keeps the step itself valid.
            m.charlas.push_back({.clave = "Hablar con Taza", .pasos = {{Habla::Otro, {"..."}}}});
            return QStringList{dondeCharla(m, m.charlas.size() - 1) + ": no command row starts it"};
        });
        caso("conversation row with no conversation", [](Mundo &m) {
            // The row asks for a conversation and has no lines. On screen 3 its key builds "Hablar
            // con Taza", which no conversation has.
            Orden hablar = {.claves = {"HABLAR CON TAZA"}, .efecto = Efecto::Charla};
            return QStringList{anadir(m, 3, hablar) +
                               ": starts a conversation, but none has the sentence \"Hablar con Taza\""};
        });
        caso("conversation spelt unlike the clicks", [](Mundo &m) {
            // Conversation keys are compared exactly, so a lower-case "negro" no longer matches
            // what clicks build on screen 4.
            charla(m, "Hablar con Negro").first->clave = "Hablar con negro";
            return QStringList{fila(m, 4, "HABLAR CON NEGRO").second +
                               ": starts a conversation, but none has the sentence \"Hablar con Negro\""};
        });
        caso("conversation twin in another spelling", [](Mundo &m) {
            // section(' ', 0, 1) keeps the first two blank-separated words. For example, `charla 3
            // "Hablar con Negro"` becomes "charla 3", which is how the message names the
            // conversation that wins.
            const QString negro = charla(m, "Hablar con Negro").second;
            Charla gemela = *charla(m, "Hablar con Negro").first;
            gemela.clave = "Hablar con negro";
            m.charlas.push_back(gemela);
            return QStringList{dondeCharla(m, m.charlas.size() - 1) +
                               QStringLiteral(": clicks build \"Hablar con Negro\", which %1 has, so this one never "
                                              "plays")
                                   .arg(negro.section(u' ', 0, 1))};
        });
        caso("conversation twice", [](Mundo &m) {
            const QString negro = charla(m, "Hablar con Negro").second;
            // This is an exact copy. charla() still finds the earlier one, so the new one is
            // located by its index.
            m.charlas.push_back(*charla(m, "Hablar con Negro").first);
            return QStringList{
                dondeCharla(m, m.charlas.size() - 1) +
                QStringLiteral(": %1 has the same sentence, so this one never plays").arg(negro.section(u' ', 0, 1))};
        });
        caso("step of five lines", [](Mundo &m) {
            auto [c, donde] = charla(m, "Hablar con D. Miguel");
            // Five lines is one more than the four a step may hold.
            c->pasos.front().lineas = {"uno", "dos", "tres", "cuatro", "cinco"};
            return QStringList{donde + ", paso 1: has 5 lines; a step holds one to four"};
        });
        caso("step with no lines", [](Mundo &m) {
            auto [c, donde] = charla(m, "Hablar con D. Miguel");
            // Emptying the last step makes the step number equal to the step count.
            c->pasos.back().lineas = {};
            return QStringList{donde +
                               QStringLiteral(", paso %1: has 0 lines; a step holds one to four").arg(c->pasos.size())};
        });
        caso("conversation with no steps", [](Mundo &m) {
            auto [c, donde] = charla(m, "Hablar con D. Miguel");
            // An empty step list is reported once, for the conversation, with no per-step
            // messages.
            c->pasos = {};
            return QStringList{donde + ": has no steps"};
        });

        // Screens, exits and walking.
        caso("unreachable screen", [](Mundo &m) {
            // The expected message shows screen 1's back exit was the only way into screen 2.
            m.pantallas[0].atras = {};
            return QStringList{"pantalla 2: no arrow or door leads there from the start"};
        });
        caso("exit onto its own screen", [](Mundo &m) {
            // pantallas[1] is screen 2, and its forward exit now names its own number.
            m.pantallas[1].adelante.destino = 2;
            return QStringList{"pantalla 2, salida adelante: leads back to screen 2 itself"};
        });
        caso("arrival outside the walking bounds", [](Mundo &m) {
            // pantallas[7] is screen 8. The message shows its back exit leads to screen 7, so the
            // bounds are read from pantallas[6].
            m.pantallas[7].atras.llegada = 9000;
            const Limites &lim = m.pantallas[6].limites;
            return QStringList{
                QStringLiteral("pantalla 8, salida atras: arrives at Left 9000, outside screen 7's walking bounds "
                               "(from %1 to %2)")
                    .arg(cifra(lim.izquierda), cifra(lim.derecha))};
        });
        caso("changes on an exit that leads nowhere", [](Mundo &m) {
            // The expected message shows screen 2's back exit has no destination, so changes on it
            // never apply.
            m.pantallas[1].atras.cambios = {ocultar(Mando::Muerto)};
            return QStringList{"pantalla 2, salida atras: lists changes but leads nowhere"};
        });
        caso("exit that changes an arrow", [](Mundo &m) {
            // Only the corpse may be shown or hidden by an exit; the arrows follow the exits
            // themselves.
            m.pantallas[2].atras.cambios.push_back(mostrar(Mando::FlechaDerecha));
            return QStringList{
                "pantalla 3, salida atras: changes a control other than the corpse; the arrows follow the exits"};
        });
        caso("screen with no place name", [](Mundo &m) {
            // A name of only blanks counts as no name.
            m.pantallas[3].lugar = "  ";
            return QStringList{"pantalla 4: has no place name, which a player who cannot see the picture hears"};
        });
        caso("two screens with one place name", [](Mundo &m) {
            // The copy reads screen 8's name, so the expected text quotes whatever that content
            // name is.
            m.pantallas[8].lugar = m.pantallas[7].lugar;
            return QStringList{QStringLiteral("pantalla 9: its place name \"%1\" is screen 8's too")
                                   .arg(QString::fromUtf8(m.pantallas[7].lugar))};
        });
        caso("walking bounds out of order", [](Mundo &m) {
            // The left bound is now greater than the right. The check also reports a door row on
            // screen 10 whose arrival at Left 600 falls outside the reversed bounds.
            m.pantallas[10].limites = {5500, 600};
            return QStringList{
                "pantalla 10, orden 2 \"USAR PUERTA\": arrives at Left 600, outside screen 11's "
                "walking bounds (from 5500 to 600)",
                "pantalla 11: walking bounds out of order (from 5500 to 600)"};
        });
        caso("walking bounds outside the scene", [](Mundo &m) {
            // The scene spans kEscenaLeft to kEscenaLeft + kEscenaAncho, so the right bound is put
            // 100 past its end. Screen 8's left bound, 600, stays as in the content.
            m.pantallas[7].limites.derecha = kEscenaLeft + kEscenaAncho + 100;
            return QStringList{QStringLiteral("pantalla 8: walking bounds from 600 to %1 reach outside the scene "
                                              "(from %2 to %3)")
                                   .arg(cifra(kEscenaLeft + kEscenaAncho + 100), cifra(kEscenaLeft),
                                        cifra(kEscenaLeft + kEscenaAncho))};
        });
        caso("start on a screen that does not exist", [=](Mundo &m) {
            // The start screen uses the same 1-based numbers as exits, so nueva names no screen.
            m.inicio.pantalla = nueva;
            return QStringList{QStringLiteral("inicio: starts on screen %1, which does not exist").arg(nueva)};
        });
        caso("start outside the walking bounds", [](Mundo &m) {
            m.inicio.left = 9000;
            // m.pantalla looks the screen up by its number. The bounds come from whichever screen
            // the content starts on.
            const Limites &lim = m.pantalla(m.inicio.pantalla)->limites;
            return QStringList{QStringLiteral("inicio: the detective stands at Left 9000, outside screen %1's walking "
                                              "bounds (from %2 to %3)")
                                   .arg(m.inicio.pantalla)
                                   .arg(cifra(lim.izquierda), cifra(lim.derecha))};
        });
        caso("arrow walk edges out of order", [](Mundo &m) {
            // An arrow walk's left edge now lies 100 right of its right edge.
            m.bordeIzquierdo = m.bordeDerecho + 100;
            return QStringList{QStringLiteral("bordes: an arrow walk leaves at Left %1 to the left, not left of %2 to "
                                              "the right")
                                   .arg(cifra(m.bordeIzquierdo), cifra(m.bordeDerecho))};
        });

        // Verbs and pictures.
        caso("background not among the pictures", [](Mundo &m) {
            // A background name absent from the picture set is reported per screen.
            m.pantallas[2].fondo = "tress";
            return QStringList{"pantalla 3: its background \"tress\" is not among the pictures"};
        });
        caso("verb picture not among the pictures", [](Mundo &m) {
            // verbos[1] is verb 2, and only its highlighted picture is renamed.
            m.verbos[1].encendido = "hablar9";
            return QStringList{
                QStringLiteral("verbo 2 \"%1\": its highlighted picture \"hablar9\" is not among the pictures")
                    .arg(de(m.verbos[1].nombre))};
        });
        caso("verb of three things", [](Mundo &m) {
            // Copying an existing verb keeps its pictures valid, so the thing count of 3 is the
            // only fault reported.
            Verbo oler = m.verbos.front();
            oler.nombre = "Oler";
            oler.prefijo = "Oler ";
            oler.cosas = 3;
            m.verbos.push_back(oler);
            return QStringList{
                QStringLiteral("verbo %1 \"Oler\": names 3 things; a verb names one or two").arg(m.verbos.size())};
        });
        caso("verb whose sentence starts with another word", [](Mundo &m) {
            // The prefix must start with the verb's own word and a blank.
            Verbo oler = m.verbos.front();
            oler.nombre = "Oler";
            oler.prefijo = "Husmear ";
            m.verbos.push_back(oler);
            return QStringList{QStringLiteral("verbo %1 \"Oler\": its sentence starts \"Husmear \", not with its word "
                                              "\"Oler\" and a blank")
                                   .arg(m.verbos.size())};
        });
        caso("verb with no blank before the first name", [](Mundo &m) {
            Verbo oler = m.verbos.front();
            oler.nombre = "Oler";
            // A prefix that starts right is still faulted when no blank follows it before the
            // first name.
            oler.prefijo = "Oler a";
            m.verbos.push_back(oler);
            return QStringList{QStringLiteral("verbo %1 \"Oler\": its sentence starts \"Oler a\", with no blank before "
                                              "the first name")
                                   .arg(m.verbos.size())};
        });

        // The answers for everything else.
        caso("word match with no lines", [](Mundo &m) {
            // Only the pattern is set, so the word match's other fields keep their defaults and
            // its lines are empty.
            m.comodines.push_back({.patron = "SILBAR"});
            return QStringList{QStringLiteral("comodín %1 \"SILBAR\": has no lines").arg(m.comodines.size())};
        });
        caso("tall tales missing", [](Mundo &m) {
            // With no tall tales, each word match flagged to tell one is reported. The expected
            // list is built from the content, so its length follows however many such matches
            // there are.
            m.mentiras = {};
            QStringList r;
            for (size_t k = 0; k < m.comodines.size(); ++k)
                if (m.comodines[k].mentira)
                    r << QStringLiteral("comodín %1 \"%2\": tells a tall tale, but there are none")
                             .arg(k + 1)
                             .arg(de(m.comodines[k].patron));
            return r;
        });
        caso("tall tale with no lines", [](Mundo &m) {
            // Emptying the last tall tale makes its number equal to the count.
            m.mentiras.back() = {};
            return QStringList{QStringLiteral("mentira %1: has no lines").arg(m.mentiras.size())};
        });
        caso("no refusals", [](Mundo &m) {
            // Refusals answer sentences that nothing else answers, so an empty list is one
            // message.
            m.negativas = {};
            return QStringList{"negativas: there are none, so a sentence nothing answers gets no line"};
        });
    }

    void plantado() {
        QFETCH(Siembra, siembra);
        // Each row gets its own copy, so plantings never leak between rows.
        Mundo m = contenido::mundo();
        // The planting runs before the check, so expected text can quote values read from the
        // mutated world.
        const QStringList esperados = siembra(m);
        QCOMPARE(revisar(m, prueba::dibujosReales()), esperados);
    }

    // With no pictures at all, every picture the content names is missing.
    void sinDibujos() {
        const Mundo &m = contenido::mundo();
        // An empty picture set makes every picture the content names missing.
        const QStringList problemas = revisar(m, {});
        // The count is one background per screen and two pictures per verb, with no other message
        // from the unchanged content.
        QCOMPARE(problemas.size(), qsizetype(m.pantallas.size() + 2 * m.verbos.size()));
        for (const QString &p : problemas)
            QVERIFY2(p.endsWith(QLatin1String("is not among the pictures")), qPrintable(p));
    }

    // What clicks on a real screen build for a key: the names in their own
    // spelling, a two-thing verb completed by a door, and nothing where a name
    // cannot be clicked.
    void frases_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("frases");
        // An empty list means no sequence of clicks on that screen builds the key.
        QTest::newRow("thing") << 1 << "MIRAR ARBOL" << QStringList{"Mirar Arbol"};
        QTest::newRow("door completes") << 1 << "USAR PUERTA" << QStringList{"Usar Puerta"};
        QTest::newRow("thing of another screen") << 2 << "MIRAR ARBOL" << QStringList{};
        QTest::newRow("item anywhere") << 2 << "USAR PAPEL Y SANGRE CON JEFE" << QStringList{};
        QTest::newRow("item and thing") << 9 << "USAR PAPEL Y SANGRE CON JEFE"
                                        << QStringList{"Usar Papel y sangre con Jefe"};
        QTest::newRow("corpse where it shows") << 3 << "USAR MUERTO CON PAPEL" << QStringList{"Usar Muerto con Papel"};
        QTest::newRow("corpse elsewhere") << 1 << "MIRAR MUERTO" << QStringList{};
        QTest::newRow("thing and item of one name") << 5 << "COGER PAPEL" << QStringList{"Coger Papel"};
        QTest::newRow("longest prefix") << 4 << "HABLAR CON NEGRO" << QStringList{"Hablar con Negro"};
        QTest::newRow("no verb") << 1 << "ABRIR PUERTA" << QStringList{};
    }
    void frases() {
        QFETCH(int, pantalla);
        QFETCH(QString, clave);
        // Alcance is built from the unchanged content, so these rows describe the real screens.
        const Alcance alcance(contenido::mundo());
        QTEST(alcance.frases(pantalla, clave), "frases");
    }

    // The corpse shows only where the door that brings it leads, and every
    // screen can be reached.
    void alcance() {
        const Mundo &m = contenido::mundo();
        const Alcance a(m);
        int conMuerto = 0;
        // Screens are counted from 1, so the loop runs through size() inclusive.
        for (int n = 1; n <= int(m.pantallas.size()); ++n) {
            QVERIFY(a.alcanzada(n));
            conMuerto += a.muertoEn(n);
        }
        // Exactly one screen shows the corpse, and the next line pins it to screen 3.
        QCOMPARE(conMuerto, 1);
        QVERIFY(a.muertoEn(3));
        // The start item must be among the items the player can hold, since rows such as the
        // global "MIRAR PLACA" depend on it.
        QVERIFY(a.objetos().contains(de(m.inicio.objeto)));
    }
};

// QTEST_APPLESS_MAIN runs the tests with no application object. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(PruebaRevision)
#include "tst_nucleo_revision.moc"
