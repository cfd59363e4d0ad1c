// SPDX-License-Identifier: GPL-3.0-or-later
// The check's start, and the soundness of the tables: screens, their exits
// and things, verbs, conversations, the answers for everything else, the
// corpse and the start.
#include "revision.h"

#include "../core/clave.h"
#include "../core/interprete.h"
#include "revisor.h"

#include <QRegularExpression>
#include <algorithm>

namespace analisis {

using namespace nucleo;

namespace {

// The Left of the detective's sprite stays over the scene picture.
constexpr TwipsVentana kLeftMinimo = kEscenaLeft, kLeftMaximo = aVentana({kEscenaAncho, 0}).x;

// What is wrong with a box; empty when nothing is.
QString fallaDeCaja(const Caja &k) {
    // Order matters: reversed edges are reported before any bound is checked, and only the first
    // fault found is returned. The bottom and right edges may equal the picture's height and
    // width, while the top and left must lie strictly inside. For example, izquierda 50 and
    // derecha 40 give the edges message even when both are also out of the picture.
    if (!(k.izquierda < k.derecha))
        return QStringLiteral("box edges out of order (izquierda %1 is not left of derecha %2)")
            .arg(cifra(k.izquierda), cifra(k.derecha));
    if (!(k.arriba < k.abajo))
        return QStringLiteral("box edges out of order (arriba %1 is not above abajo %2)")
            .arg(cifra(k.arriba), cifra(k.abajo));
    if (k.izquierda < 0)
        return QStringLiteral("box reaches left of the scene picture (izquierda %1 < 0)").arg(cifra(k.izquierda));
    if (k.arriba < 0)
        return QStringLiteral("box reaches above the scene picture (arriba %1 < 0)").arg(cifra(k.arriba));
    if (k.arriba >= kEscenaAlto)
        return QStringLiteral("box lies below the scene picture (arriba %1, the picture is %2 high)")
            .arg(cifra(k.arriba), cifra(kEscenaAlto));
    if (k.abajo > kEscenaAlto)
        return QStringLiteral("box reaches below the scene picture (abajo %1 > %2)")
            .arg(cifra(k.abajo), cifra(kEscenaAlto));
    if (k.izquierda >= kEscenaAncho)
        return QStringLiteral("box lies right of the scene picture (izquierda %1, the picture is %2 wide)")
            .arg(cifra(k.izquierda), cifra(kEscenaAncho));
    if (k.derecha > kEscenaAncho)
        return QStringLiteral("box reaches right of the scene picture (derecha %1 > %2)")
            .arg(cifra(k.derecha), cifra(kEscenaAncho));
    return {};
}

}  // namespace

// leer runs over every row and conversation before any check, because marcaPuesta, objetoDado and
// charlas compare one row against what all rows set, wait for, name or start. enlaces fills
// partidos_, which objetoDado reads, so it must come before the screens, conversations and start
// are checked.
Revisor::Revisor(const Mundo &mundo, const QSet<QString> &dibujos, const Renglon &renglon)
    : m_(mundo), dibujos_(dibujos), renglon_(renglon), alcance_(mundo) {
    leer(m_.globales);
    for (const Pantalla &p : m_.pantallas)
        leer(p.ordenes);
    for (const Charla &c : m_.charlas)
        if (c.marca)
            puestas_ << de(c.marca);
    enlaces();

    // Screens are numbered from 1, so n runs to the count inclusive; the global rows are checked
    // as screen 0.
    for (int n = 1; n <= int(m_.pantallas.size()); ++n)
        pantalla(n);
    for (size_t k = 0; k < m_.globales.size(); ++k)
        orden(m_.globales[k], 0, int(k) + 1);
    verbos();
    charlas();
    respuestas();
    plantillas();
    muertoEInicio();
    deletreos();
    // If even one table fault has been reported, play is not tried at all.
    if (problemas.isEmpty())  // play follows the tables: it is tried on sound ones
        jugar();
}

// What the rows tell before any is checked: the flags they set and wait for,
// the names their keys give, the conversations they start.
void Revisor::leer(const std::vector<Orden> &ordenes) {
    // Every key is split against the verbs and each name it yields is stored upper-cased, so that
    // later lookups in nombrados_ ignore case.
    for (const Orden &o : ordenes) {
        if (o.si)
            pedidas_ << de(o.si);
        if (o.marca)
            puestas_ << de(o.marca);
        if (o.charla)
            charlasNombradas_ << de(o.charla);
        for (const char *c : o.claves)
            for (const QString &nombre : partir(m_.verbos, de(c)).nombres)
                nombrados_ << nombre.toUpper();
    }
}

void Revisor::pantalla(int n) {
    const Pantalla &p = *m_.pantalla(n);
    const QString aqui = QStringLiteral("pantalla %1").arg(n);
    // The reach check runs only when the start screen exists; a missing start screen is reported
    // once by muertoEInicio instead.
    if (m_.pantalla(m_.inicio.pantalla) && !alcance_.alcanzada(n))
        falla(aqui, QStringLiteral("no arrow or door leads there from the start"));
    dibujo(aqui, "background", p.fondo);
    const QString lugar = de(p.lugar).trimmed();
    if (lugar.isEmpty())
        falla(aqui, QStringLiteral("has no place name, which a player who cannot see the picture hears"));
    // Only earlier screens are compared, so a shared name is reported at the later screen. The
    // comparison ignores surrounding blanks but not case. For example, screens 2 and 5 both named
    // "Bar" give one fault, at pantalla 5, naming screen 2.
    for (int otra = 1; otra < n && !lugar.isEmpty(); ++otra)
        if (de(m_.pantalla(otra)->lugar).trimmed() == lugar)
            falla(aqui, QStringLiteral("its place name \"%1\" is screen %2's too").arg(lugar).arg(otra));
    limites(n, aqui);
    salidas(n, aqui);
    cosas(n);
    for (size_t k = 0; k < p.ordenes.size(); ++k)
        orden(p.ordenes[k], n, int(k) + 1);
}

void Revisor::limites(int n, const QString &aqui) {
    const Limites &lim = m_.pantalla(n)->limites;
    // Bounds out of order are reported in place of the range check, since such a range cannot be
    // compared meaningfully.
    if (!(lim.izquierda < lim.derecha))
        falla(aqui, QStringLiteral("walking bounds out of order (from %1 to %2)")
                        .arg(cifra(lim.izquierda), cifra(lim.derecha)));
    else if (lim.izquierda < kLeftMinimo || lim.derecha > kLeftMaximo)
        falla(aqui, QStringLiteral("walking bounds from %1 to %2 reach outside the scene (from %3 to %4)")
                        .arg(cifra(lim.izquierda), cifra(lim.derecha), cifra(kLeftMinimo), cifra(kLeftMaximo)));
}

// Both ends are inclusive. For example, bounds 100 to 500 accept Left 500 and reject 501. The
// result is empty when the position is inside the bounds, which is how callers test it.
QString Revisor::fueraDeLimites(TwipsVentana left, int n) const {
    const Limites &lim = m_.pantalla(n)->limites;
    if (left >= lim.izquierda && left <= lim.derecha)
        return {};
    return QStringLiteral("Left %1, outside screen %2's walking bounds (from %3 to %4)")
        .arg(cifra(left))
        .arg(n)
        .arg(cifra(lim.izquierda), cifra(lim.derecha));
}

void Revisor::salidas(int n, const QString &aqui) {
    const Pantalla &p = *m_.pantalla(n);
    // Both exits of the screen go through the same checks, each paired with the name used in its
    // messages.
    for (const auto &[salida, lado] : {std::pair{&p.adelante, "adelante"}, std::pair{&p.atras, "atras"}}) {
        const QString donde = QStringLiteral("%1, salida %2").arg(aqui, lado);
        // An exit may change only the corpse.
        if (std::any_of(salida->cambios.begin(), salida->cambios.end(),
                        [](const Cambio &c) { return c.mando != Mando::Muerto; }))
            falla(donde, QStringLiteral("changes a control other than the corpse; the arrows follow the exits"));
        // A destination of 0 means there is no exit on that side. It is then a fault only if it
        // still lists changes, and no other check applies to it.
        if (salida->destino == 0) {
            if (!salida->cambios.empty())
                falla(donde, QStringLiteral("lists changes but leads nowhere"));
            continue;
        }
        // The checks are chained: the arrival position is measured against the destination's
        // walking bounds, and only once that screen is known to exist and is not this one.
        if (!m_.pantalla(salida->destino))
            falla(donde, QStringLiteral("leads to screen %1, which does not exist").arg(salida->destino));
        else if (salida->destino == n)
            falla(donde, QStringLiteral("leads back to screen %1 itself").arg(n));
        else if (const QString fuera = fueraDeLimites(salida->llegada, salida->destino); !fuera.isEmpty())
            falla(donde, QStringLiteral("arrives at ") + fuera);
    }
}

// Each thing gets at most one fault. A box fault comes first, and visibility is judged only for a
// sound box. A missing name replaces either of those. Duplicate names are looked for only when
// nothing else is wrong.
void Revisor::cosas(int n) {
    const Pantalla &p = *m_.pantalla(n);
    for (size_t k = 0; k < p.cosas.size(); ++k) {
        const Cosa &c = p.cosas[k];
        const QString donde = QStringLiteral("pantalla %1, cosa %2 \"%3\"").arg(n).arg(k + 1).arg(de(c.nombre));
        QString causa = fallaDeCaja(c.caja);
        if (causa.isEmpty() && !alcance_.cosasVisibles(n)[k])
            causa = alcance_.muertoEn(n) ? QStringLiteral("can never be clicked: later boxes or the corpse cover it")
                                         : QStringLiteral("can never be clicked: later boxes cover it");
        if (de(c.nombre).isEmpty())
            causa = QStringLiteral("has no name");
        if (causa.isEmpty())
            causa = mismoNombre(n, k);
        if (causa.isEmpty())
            continue;
        falla(donde, causa);
        // A faulty thing is recorded as "screen number, blank, upper-case name", the key that
        // malPuesta looks up.
        malPuestas_ << QStringLiteral("%1 %2").arg(n).arg(de(c.nombre).toUpper());
    }
}

// Two things of a screen, or a thing and the corpse where it shows, of one
// name: a sentence, the keys and a screen reader cannot tell them apart.
QString Revisor::mismoNombre(int n, size_t k) const {
    // Only the things listed before this one are compared, ignoring case, so each duplicate is
    // reported at the later thing. The corpse counts only on screens where alcance_ says it shows.
    const std::vector<Cosa> &cs = m_.pantalla(n)->cosas;
    const QString nombre = de(cs[k].nombre);
    for (size_t j = 0; j < k; ++j)
        if (de(cs[j].nombre).compare(nombre, Qt::CaseInsensitive) == 0)
            return QStringLiteral("cosa %1 has the same name, so no sentence or screen reader tells them apart")
                .arg(j + 1);
    if (alcance_.muertoEn(n) && de(m_.muerto.nombre).compare(nombre, Qt::CaseInsensitive) == 0)
        return QStringLiteral(
            "the corpse shows there with the same name, so no sentence or screen reader tells "
            "them apart");
    return {};
}

// An n of 0 asks about every screen, each of which is looked up by recursion. For example, (0,
// "LLAVE") is true if "2 LLAVE" was recorded. The name must already be upper-case to match.
bool Revisor::malPuesta(int n, const QString &nombre) const {
    if (n)
        return malPuestas_.contains(QStringLiteral("%1 %2").arg(n).arg(nombre));
    for (int i = 1; i <= int(m_.pantallas.size()); ++i)
        if (malPuesta(i, nombre))
            return true;
    return false;
}

void Revisor::verbos() {
    for (size_t k = 0; k < m_.verbos.size(); ++k) {
        const Verbo &v = m_.verbos[k];
        const QString donde = QStringLiteral("verbo %1 \"%2\"").arg(k + 1).arg(de(v.nombre));
        // The verb's word is the first blank-separated part of its name. The sentence prefix must
        // begin with that word and a blank, and must end with a blank. For example, with the word
        // "usar", the prefix "usar " passes, "usarla " fails the first check and "usar la" fails
        // the second.
        const QString palabra = de(v.nombre).section(u' ', 0, 0), prefijo = de(v.prefijo);
        if (palabra.isEmpty())
            falla(donde, QStringLiteral("has no name"));
        else if (!prefijo.startsWith(palabra + u' '))
            falla(donde, QStringLiteral("its sentence starts \"%1\", not with its word \"%2\" and a blank")
                             .arg(prefijo, palabra));
        else if (!prefijo.endsWith(u' '))
            falla(donde,
                  QStringLiteral("its sentence starts \"%1\", with no blank before the first name").arg(prefijo));
        // The thing count and the join word are checked apart from the name, so one verb can
        // collect several faults.
        if (v.cosas != 1 && v.cosas != 2)
            falla(donde, QStringLiteral("names %1 things; a verb names one or two").arg(v.cosas));
        const QString enlace = de(v.enlace);
        // A two-thing verb needs a join word with a blank on each side, such as " con ".
        if (v.cosas == 2 && enlace.trimmed().isEmpty())
            falla(donde, QStringLiteral("names two things with no word to join them (such as \" con \")"));
        else if (v.cosas == 2 && (!enlace.startsWith(u' ') || !enlace.endsWith(u' ')))
            falla(donde, QStringLiteral("joins its two things with \"%1\", not a word between blanks").arg(enlace));
        dibujo(donde, "plain picture", v.apagado);
        dibujo(donde, "highlighted picture", v.encendido);
    }
}

// A conversation is named once, and some row starts it by that name.
void Revisor::charlas() {
    // When the conversation found by this name is not this one, the pointer difference gives the
    // other's index, counted from 1. Steps and the flag are checked even after a name fault.
    for (size_t k = 0; k < m_.charlas.size(); ++k) {
        const Charla &c = m_.charlas[k];
        const QString nombre = de(c.nombre);
        const QString donde = QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(nombre);
        if (nombre.isEmpty())
            falla(donde, QStringLiteral("has no name"));
        else if (const Charla *primera = charlaLlamada(m_, c.nombre); primera != &c)
            falla(donde, QStringLiteral("charla %1 has the same name, so this one never plays")
                             .arg(primera - m_.charlas.data() + 1));
        else if (!charlasNombradas_.contains(nombre))
            falla(donde, QStringLiteral("no command row starts it"));
        pasos(c, donde);
        marcaPuesta(donde, c.marca);
    }
}

// Steps of one to four lines, the speakers taking turns, each named as
// a screen reader hears who speaks.
void Revisor::pasos(const Charla &c, const QString &donde) {
    // The other speaker needs a name only if some step is his.
    if (c.pasos.empty())
        falla(donde, QStringLiteral("has no steps"));
    const bool otroHabla =
        std::any_of(c.pasos.begin(), c.pasos.end(), [](const Paso &p) { return p.quien == Habla::Otro; });
    if (otroHabla && de(c.otro).trimmed().isEmpty())
        falla(donde, QStringLiteral("names no other speaker (otro), so his lines are heard with no one saying them"));
    for (size_t j = 0; j < c.pasos.size(); ++j) {
        const Paso &p = c.pasos[j];
        const QString paso = QStringLiteral("%1, paso %2").arg(donde).arg(j + 1);
        // Each step is compared only with the one before it. For example, speakers Detective,
        // Otro, Otro flag paso 3 "after paso 2", since j is 2 there.
        if (j > 0 && p.quien == c.pasos[j - 1].quien)
            falla(paso, QStringLiteral("is %1's again after paso %2; the speakers take turns, one step each")
                            .arg(p.quien == Habla::Detective ? QStringLiteral("the detective")
                                                             : QStringLiteral("the other speaker"))
                            .arg(j));
        // Zero lines and five or more lines are both reported; the lines are still checked one by
        // one.
        if (p.lineas.empty() || p.lineas.size() > 4)
            falla(paso, QStringLiteral("has %1 lines; a step holds one to four").arg(p.lineas.size()));
        lineas(paso, p.lineas);
        objetoDado(paso, p.objeto);
    }
}

// A comodín either draws on the mentiras, which must then exist, or carries its own lines. An
// empty pattern is reported in addition to either of these faults.
void Revisor::respuestas() {
    for (size_t k = 0; k < m_.comodines.size(); ++k) {
        const Comodin &c = m_.comodines[k];
        const QString donde = QStringLiteral("comodín %1 \"%2\"").arg(k + 1).arg(de(c.patron));
        if (de(c.patron).trimmed().isEmpty())
            falla(donde, QStringLiteral("has no words"));
        if (c.mentira && m_.mentiras.empty())
            falla(donde, QStringLiteral("tells a tall tale, but there are none"));
        else if (!c.mentira && c.lineas.empty())
            falla(donde, QStringLiteral("has no lines"));
        lineas(donde, c.lineas);
    }
    for (size_t k = 0; k < m_.mentiras.size(); ++k) {
        if (m_.mentiras[k].empty())
            falla(QStringLiteral("mentira %1").arg(k + 1), QStringLiteral("has no lines"));
        lineas(QStringLiteral("mentira %1").arg(k + 1), m_.mentiras[k]);
    }
    // Each negativa is a single line, wrapped in a list so that lineas can blank-check and measure
    // it.
    for (size_t k = 0; k < m_.negativas.size(); ++k)
        lineas(QStringLiteral("negativa %1").arg(k + 1), {m_.negativas[k]});
    // yaLoTienes is only measured, with no line number in its message.
    medir(QStringLiteral("yaLoTienes"), de(m_.yaLoTienes));
    if (m_.negativas.empty())
        falla(QStringLiteral("negativas"),
              QStringLiteral("there are none, so a sentence nothing answers gets no line"));
}

// Each template the content fills holds exactly the placeholders it is
// filled with: a missing one drops a value, one too many shows as typed.
void Revisor::plantillas() {
    // A placeholder is "%" followed by one or two digits. Sets are compared, so order and repeats
    // do not matter. For example, a template filled with 2 values whose text holds %1, %1 and %3
    // gives {1,3} against {1,2} and is reported as filled with "%1 and %2" but holding "%1 and
    // %3".
    static const QRegularExpression hueco(QStringLiteral("%(\\d{1,2})"));
    for (const Plantilla &p : kPlantillasDePista) {
        const QString texto = de(m_.pistas.*p.texto);
        const QString donde = QStringLiteral("pista \"%1\"").arg(QLatin1String(p.nombre));
        // An empty template is reported alone; there is nothing in it to count.
        if (texto.trimmed().isEmpty()) {
            falla(donde, QStringLiteral("the template is empty"));
            continue;
        }
        QSet<int> tiene, pide;
        for (const QRegularExpressionMatch &h : hueco.globalMatch(texto))
            tiene << h.captured(1).toInt();
        QStringList esperados, hallados;
        for (int k = 1; k <= p.huecos; ++k) {
            pide << k;
            esperados << QStringLiteral("%") + QString::number(k);
        }
        if (tiene == pide)
            continue;
        // The numbers found are sorted because a QSet has no order, which keeps the message the
        // same from run to run.
        QList<int> numeros(tiene.begin(), tiene.end());
        std::sort(numeros.begin(), numeros.end());
        for (int k : numeros)
            hallados << QStringLiteral("%") + QString::number(k);
        falla(donde,
              QStringLiteral("\"%1\" is filled with %2, but holds %3")
                  .arg(texto, esperados.isEmpty() ? QStringLiteral("nothing") : esperados.join(QStringLiteral(" and ")),
                       hallados.isEmpty() ? QStringLiteral("no placeholder") : hallados.join(QStringLiteral(" and "))));
    }
}

void Revisor::muertoEInicio() {
    const QString muerto = QStringLiteral("muerto \"%1\"").arg(de(m_.muerto.nombre));
    if (de(m_.muerto.nombre).isEmpty())
        falla(muerto, QStringLiteral("has no name"));
    // The detective's name is required only when there are conversations to speak it in.
    if (!m_.charlas.empty() && de(m_.detective).trimmed().isEmpty())
        falla(QStringLiteral("detective"),
              QStringLiteral("has no name, so his lines in conversations are heard with no one saying them"));
    if (const QString causa = fallaDeCaja(m_.muerto.caja); !causa.isEmpty())
        falla(muerto, causa);

    const Inicio &inicio = m_.inicio;
    const QString empieza = QStringLiteral("inicio");
    // The start position is checked against the bounds only once the start screen is known to
    // exist, since fueraDeLimites reads that screen's bounds.
    if (!m_.pantalla(inicio.pantalla))
        falla(empieza, QStringLiteral("starts on screen %1, which does not exist").arg(inicio.pantalla));
    else if (const QString fuera = fueraDeLimites(inicio.left, inicio.pantalla); !fuera.isEmpty())
        falla(empieza, QStringLiteral("the detective stands at ") + fuera);
    if (de(inicio.objeto).isEmpty())
        falla(empieza, QStringLiteral("gives no item"));
    medir(empieza, de(inicio.mensaje));
    objetoDado(empieza, inicio.objeto);
    // The left edge for an arrow walk must lie strictly left of the right edge.
    if (!(m_.bordeIzquierdo < m_.bordeDerecho))
        falla(QStringLiteral("bordes"),
              QStringLiteral("an arrow walk leaves at Left %1 to the left, not left of %2 to the right")
                  .arg(cifra(m_.bordeIzquierdo), cifra(m_.bordeDerecho)));
}

// Lines are numbered from 1 in messages. A blank line is reported and is still measured.
void Revisor::lineas(const QString &donde, const std::vector<const char *> &ls) {
    for (size_t j = 0; j < ls.size(); ++j) {
        if (de(ls[j]).trimmed().isEmpty())
            falla(donde, QStringLiteral("line %1 is empty").arg(j + 1));
        medir(donde, de(ls[j]), int(j) + 1);
    }
}

// A line of the answers' list fits its width: the list shows no more of it.
void Revisor::medir(const QString &donde, const QString &linea, int j) {
    // With no measure given, or for an empty line, nothing is measured. A j of 0 makes the message
    // say "the line" rather than a line number.
    if (!renglon_.ancho || linea.isEmpty())
        return;
    if (const int ancho = renglon_.ancho(linea); ancho > renglon_.cabe)
        falla(donde, QStringLiteral("%1 \"%2\" is %3 px wide, wider than the answers' list (%4 px), which cuts it off")
                         .arg(j ? QStringLiteral("line %1").arg(j) : QStringLiteral("the line"), linea)
                         .arg(ancho)
                         .arg(renglon_.cabe));
}

// Every item something gives, where, in the check's order: the start, the
// rows of every screen, each screen's, the conversations' steps.
std::vector<Revisor::Entrega> Revisor::dadores() const {
    // A null or empty item is skipped. A row counts only if it has keys, and its first key names
    // it in the message. The order is the start, then the global rows, then each screen's rows,
    // then the conversations' steps; the first giver of an item is the one later ones are compared
    // with.
    std::vector<Entrega> r;
    if (m_.inicio.objeto && *m_.inicio.objeto)
        r.push_back({QStringLiteral("inicio"), de(m_.inicio.objeto)});
    auto filas = [&](const std::vector<Orden> &os, int n) {
        for (size_t k = 0; k < os.size(); ++k)
            if (os[k].dar && *os[k].dar && !os[k].claves.empty())
                r.push_back({(n ? QStringLiteral("pantalla %1, orden %2").arg(n).arg(k + 1)
                                : QStringLiteral("orden global %1").arg(k + 1)) +
                                 QStringLiteral(" \"%1\"").arg(de(os[k].claves.front())),
                             de(os[k].dar)});
    };
    filas(m_.globales, 0);
    for (int n = 1; n <= int(m_.pantallas.size()); ++n)
        filas(m_.pantalla(n)->ordenes, n);
    for (size_t k = 0; k < m_.charlas.size(); ++k) {
        const Charla &c = m_.charlas[k];
        for (size_t j = 0; j < c.pasos.size(); ++j)
            if (c.pasos[j].objeto && *c.pasos[j].objeto)
                r.push_back({QStringLiteral("charla %1 \"%2\", paso %3").arg(k + 1).arg(de(c.nombre)).arg(j + 1),
                             de(c.pasos[j].objeto)});
    }
    return r;
}

// Items are compared ignoring case, so two spellings are one item, which the
// inventory, the hints and a screen reader then name by the way it came.
void Revisor::deletreos() {
    // Only the first giver of each upper-cased name is kept. A later giver is reported only if its
    // spelling differs exactly. For example, the start giving "Llave" and a step giving "LLAVE"
    // flags the step; a second "Llave" is not reported.
    QHash<QString, Entrega> primeros;  // by the name in upper case
    for (const Entrega &d : dadores()) {
        const auto primero = primeros.constFind(d.objeto.toUpper());
        if (primero == primeros.constEnd())
            primeros.insert(d.objeto.toUpper(), d);
        else if (primero->objeto != d.objeto)
            falla(d.donde, QStringLiteral("gives the item \"%1\", which %2 gives as \"%3\": one item, spelt two ways")
                               .arg(d.objeto, primero->donde, primero->objeto));
    }
}

// A name holding a two-thing verb's join word (" con ") is cut there: its
// sentences name two other things.
void Revisor::enlaces() {
    // Only two-thing verbs with a non-blank join word can cut a name. The join word is matched
    // with its blanks and ignoring case, so " con " cuts "Taza con asa" but not "Conserje". Only
    // the first matching verb is named.
    QList<const Verbo *> unen;
    for (const Verbo &v : m_.verbos)
        if (v.cosas == 2 && !de(v.enlace).trimmed().isEmpty())
            unen << &v;
    auto partido = [&](const QString &donde, const QString &nombre, bool objeto) {
        const auto v = std::find_if(unen.begin(), unen.end(), [&](const Verbo *x) {
            return nombre.contains(de(x->enlace), Qt::CaseInsensitive);
        });
        if (v == unen.end())
            return;
        falla(donde,
              (objeto ? QStringLiteral("gives the item \"%1\", whose name").arg(nombre) : QStringLiteral("its name")) +
                  QStringLiteral(" holds \"%1\", the word that joins the two things of \"%2\", so a "
                                 "sentence naming it is cut there")
                      .arg(de((*v)->enlace), de((*v)->nombre)));
        // Names that were cut are stored upper-cased, so that objetoDado does not also report them
        // as dead items.
        partidos_ << nombre.toUpper();
    };
    for (int n = 1; n <= int(m_.pantallas.size()); ++n) {
        const std::vector<Cosa> &cs = m_.pantalla(n)->cosas;
        for (size_t k = 0; k < cs.size(); ++k)
            partido(QStringLiteral("pantalla %1, cosa %2 \"%3\"").arg(n).arg(k + 1).arg(de(cs[k].nombre)),
                    de(cs[k].nombre), false);
    }
    partido(QStringLiteral("muerto \"%1\"").arg(de(m_.muerto.nombre)), de(m_.muerto.nombre), false);
    // Each item is tried once per exact spelling, even when several rows give it.
    QSet<QString> vistos;
    for (const Entrega &d : dadores())
        if (!vistos.contains(d.objeto)) {
            vistos << d.objeto;
            partido(d.donde, d.objeto, true);
        }
}

void Revisor::objetoDado(const QString &donde, const char *objeto) {
    // An item counts as live if some key names it, ignoring case. An item already reported as cut
    // is not reported again here.
    if (objeto && *objeto && !nombrados_.contains(de(objeto).toUpper()) && !partidos_.contains(de(objeto).toUpper()))
        falla(donde, QStringLiteral("gives the item \"%1\", which no command names (a dead item)").arg(de(objeto)));
}

void Revisor::marcaPuesta(const QString &donde, const char *marca) {
    // A null flag is skipped. The match against waited-for flags is exact, with case kept.
    if (marca && !pedidas_.contains(de(marca)))
        falla(donde, QStringLiteral("sets the story flag \"%1\", which no command waits for").arg(de(marca)));
}

void Revisor::dibujo(const QString &donde, const char *que, const char *nombre) {
    // A missing name and an unknown picture are told apart in the message.
    if (!nombre || !*nombre)
        falla(donde, QStringLiteral("has no %1").arg(QLatin1String(que)));
    else if (!dibujos_.contains(de(nombre)))
        falla(donde, QStringLiteral("its %1 \"%2\" is not among the pictures").arg(QLatin1String(que), de(nombre)));
}

QStringList revisar(const Mundo &mundo, const QSet<QString> &dibujos, const Renglon &renglon) {
    // The constructor runs every check, so the list of problems is complete once it returns.
    return Revisor(mundo, dibujos, renglon).problemas;
}

}  // namespace analisis
