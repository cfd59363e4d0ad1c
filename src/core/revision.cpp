// SPDX-License-Identifier: GPL-3.0-or-later
#include "revision.h"

#include "alcance.h"
#include "clave.h"
#include "interprete.h"
#include "solucion.h"
#include "vista.h"

#include <algorithm>

namespace nucleo {

namespace {

// A null text becomes an empty string, so an absent field reads as "".
QString de(const char *texto) { return texto ? QString::fromUtf8(texto) : QString(); }
// QString::number's default format: up to 6 significant digits, shortest form.
QString cifra(float v) { return QString::number(double(v)); }

// In capitals and without accents: "Periódico" and "PERIODICO" alike.
QString llano(const QString &s) {
    // Decomposition splits "ó" into "o" plus a combining accent. Removing the non-spacing marks
    // leaves "o", so "Periódico" ends up as "PERIODICO".
    QString r = s.normalized(QString::NormalizationForm_D);
    r.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return r.toUpper();
}

// An action as the check tells it: a sentence in quotes, or an arrow.
QString decir(const Accion &a) {
    // The arrow form names the side and the screen it leads to, for example "the left arrow to
    // screen 4".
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

// The Left of the detective's sprite, window twips, stays over the scene picture.
constexpr float kLeftMinimo = kEscenaLeft, kLeftMaximo = kEscenaLeft + kEscenaAncho;

// What is wrong with a box, scene twips; empty when nothing is.
QString fallaDeCaja(const Caja &k) {
    // The checks run in order and only the first failure is reported. A box with x1 5 and x2 3
    // reports only the edge order. The right and bottom edges may equal the picture's width and
    // height; the left and top edges must stay below them.
    if (!(k.x1 < k.x2))
        return QStringLiteral("box edges out of order (x1 %1 is not left of x2 %2)").arg(cifra(k.x1), cifra(k.x2));
    if (!(k.y1 < k.y2))
        return QStringLiteral("box edges out of order (y1 %1 is not above y2 %2)").arg(cifra(k.y1), cifra(k.y2));
    if (k.x1 < 0)
        return QStringLiteral("box reaches left of the scene picture (x1 %1 < 0)").arg(cifra(k.x1));
    if (k.y1 < 0)
        return QStringLiteral("box reaches above the scene picture (y1 %1 < 0)").arg(cifra(k.y1));
    if (k.y1 >= kEscenaAlto)
        return QStringLiteral("box lies below the scene picture (y1 %1, the picture is %2 high)")
            .arg(cifra(k.y1), cifra(kEscenaAlto));
    if (k.y2 > kEscenaAlto)
        return QStringLiteral("box reaches below the scene picture (y2 %1 > %2)").arg(cifra(k.y2), cifra(kEscenaAlto));
    if (k.x1 >= kEscenaAncho)
        return QStringLiteral("box lies right of the scene picture (x1 %1, the picture is %2 wide)")
            .arg(cifra(k.x1), cifra(kEscenaAncho));
    if (k.x2 > kEscenaAncho)
        return QStringLiteral("box reaches right of the scene picture (x2 %1 > %2)")
            .arg(cifra(k.x2), cifra(kEscenaAncho));
    return {};
}

// The whole check, table by table.
class Revision {
public:
    Revision(const Mundo &mundo, const QSet<QString> &dibujos);
    // Each entry reads "where: cause".
    QStringList problemas;

private:
    void pantalla(int n);
    void cosas(int n);
    void orden(const Orden &o, int n, int k);
    void revisarClave(const Orden &o, const char *c, int n, const QString &donde);
    QString porQueNo(const QString &clave, int n) const;
    QString dondeEsta(const Orden *o, int n) const;
    void lineas(const QString &donde, const std::vector<const char *> &ls);
    void jugar();
    QString dondeFila(const Orden &o) const;
    bool malPuesta(int n, const QString &nombre) const;
    void verbos();
    void charlas();
    void otraGrafia(const Charla &c, const QString &donde);
    void resto();
    // An item given is named by some key, a flag set is waited for, a picture named is there.
    void objetoDado(const QString &donde, const char *objeto);
    void marcaPuesta(const QString &donde, const char *marca);
    void dibujo(const QString &donde, const char *que, const char *nombre);
    void falla(const QString &donde, const QString &causa) { problemas << donde + QStringLiteral(": ") + causa; }

    const Mundo &m_;
    const QSet<QString> &dibujos_;
    // Answers what is reachable from the world's tables: screens reached, the sentences clicks
    // build, the names clickable on a screen, which things show, the corpse's screens and the
    // items given.
    const Alcance alcance_;
    QSet<QString> puestas_, pedidas_;  // story flags set, and waited for
    QSet<QString> nombrados_;          // every name a key gives, upper case
    QSet<QString> clavesDeCharla_;     // the keys of the rows that start a conversation
    QStringList frasesDeCharla_;       // the sentences clicks build for those keys
    QSet<QString> malPuestas_;         // things already reported, "n NAME"
};

// All the gathering comes first, because checking one row needs the flags set, the flags waited
// for and the names keyed anywhere in the world. Then the screens, the global rows, the verbs, the
// conversations and the rest are checked, in that order.
Revision::Revision(const Mundo &mundo, const QSet<QString> &dibujos) : m_(mundo), dibujos_(dibujos), alcance_(mundo) {
    // A row's flag counts as set only when aplicaMarcaYObjetos allows the row to apply it. Every
    // flag a row waits on counts as waited for, whatever its effect.
    auto leer = [&](const std::vector<Orden> &ordenes) {
        for (const Orden &o : ordenes) {
            if (o.si)
                pedidas_ << de(o.si);
            if (o.marca && aplicaMarcaYObjetos(o))
                puestas_ << de(o.marca);
            for (const char *c : o.claves) {
                // The key is split into its verb and names, and each name is stored upper-cased,
                // so a given item counts as named whatever the case of the key.
                const Partes partes = partir(m_.verbos, de(c));
                for (const QString &nombre : partes.nombres)
                    nombrados_ << nombre.toUpper();
                // The key is stored as written; charlas() compares each conversation's upper-cased
                // sentence against it.
                if (o.efecto == Efecto::Charla)
                    clavesDeCharla_ << de(c);
            }
        }
    };
    leer(m_.globales);
    for (const Pantalla &p : m_.pantallas)
        leer(p.ordenes);
    // A conversation's flag also counts as set, so rows may wait on it.
    for (const Charla &c : m_.charlas)
        if (c.marca)
            puestas_ << de(c.marca);

    // Screens are numbered from 1, as m_.pantalla looks them up.
    for (int n = 1; n <= int(m_.pantallas.size()); ++n)
        pantalla(n);
    // Global rows are checked with screen 0, which the row checks read as every screen.
    for (size_t k = 0; k < m_.globales.size(); ++k)
        orden(m_.globales[k], 0, int(k) + 1);
    verbos();
    charlas();
    resto();
    if (problemas.isEmpty())  // play follows the tables: it is tried on sound ones
        jugar();
}

// Reachability is judged only when the start screen exists, so a broken start is reported once, by
// resto(), and not again on every screen.
void Revision::pantalla(int n) {
    const Pantalla &p = *m_.pantalla(n);
    const QString aqui = QStringLiteral("pantalla %1").arg(n);
    if (m_.pantalla(m_.inicio.pantalla) && !alcance_.alcanzada(n))
        falla(aqui, QStringLiteral("no arrow or door leads there from the start"));
    dibujo(aqui, "background", p.fondo);
    // A name of blanks counts as no name. A duplicate name is reported on the later screen, once
    // for each earlier screen that has it.
    const QString lugar = de(p.lugar).trimmed();
    if (lugar.isEmpty())
        falla(aqui, QStringLiteral("has no place name, which a player who cannot see the picture hears"));
    for (int otra = 1; otra < n && !lugar.isEmpty(); ++otra)
        if (de(m_.pantalla(otra)->lugar).trimmed() == lugar)
            falla(aqui, QStringLiteral("its place name \"%1\" is screen %2's too").arg(lugar).arg(otra));
    const Limites &lim = p.limites;
    // The scene span is checked only once the bounds are in order, so reversed bounds give one
    // message, not two.
    if (!(lim.izquierda < lim.derecha))
        falla(aqui, QStringLiteral("walking bounds out of order (from %1 to %2)")
                        .arg(cifra(lim.izquierda), cifra(lim.derecha)));
    else if (lim.izquierda < kLeftMinimo || lim.derecha > kLeftMaximo)
        falla(aqui, QStringLiteral("walking bounds from %1 to %2 reach outside the scene (from %3 to %4)")
                        .arg(cifra(lim.izquierda), cifra(lim.derecha), cifra(kLeftMinimo), cifra(kLeftMaximo)));

    // The check against controls other than the corpse runs even for an exit that leads nowhere.
    for (const auto &[salida, lado] : {std::pair{&p.adelante, "adelante"}, std::pair{&p.atras, "atras"}}) {
        const QString donde = QStringLiteral("%1, salida %2").arg(aqui, lado);
        if (std::any_of(salida->cambios.begin(), salida->cambios.end(),
                        [](const Cambio &c) { return c.mando != Mando::Muerto; }))
            falla(donde, QStringLiteral("changes a control other than the corpse; the arrows follow the exits"));
        // A destination of 0 means no exit, as Paseo reads it; such an exit may not list changes.
        if (salida->destino == 0) {
            if (!salida->cambios.empty())
                falla(donde, QStringLiteral("lists changes but leads nowhere"));
            continue;
        }
        const Pantalla *destino = m_.pantalla(salida->destino);
        if (!destino)
            falla(donde, QStringLiteral("leads to screen %1, which does not exist").arg(salida->destino));
        else if (salida->destino == n)
            falla(donde, QStringLiteral("leads back to screen %1 itself").arg(n));
        else if (salida->llegada < destino->limites.izquierda || salida->llegada > destino->limites.derecha)
            falla(donde, QStringLiteral("arrives at Left %1, outside screen %2's walking bounds (from %3 to %4)")
                             .arg(cifra(salida->llegada))
                             .arg(salida->destino)
                             .arg(cifra(destino->limites.izquierda), cifra(destino->limites.derecha)));
    }
    // Things come before rows, so malPuestas_ already holds this screen's faulty things when the
    // row keys are checked.
    cosas(n);
    for (size_t k = 0; k < p.ordenes.size(); ++k)
        orden(p.ordenes[k], n, int(k) + 1);
}

// A missing name overrides a box fault, and a box fault keeps the visibility question from being
// asked. Each faulty thing is noted as "n NAME", so a key naming it does not get a second message.
void Revision::cosas(int n) {
    const Pantalla &p = *m_.pantalla(n);
    for (size_t k = 0; k < p.cosas.size(); ++k) {
        const Cosa &c = p.cosas[k];
        const QString donde = QStringLiteral("pantalla %1, cosa %2 \"%3\"").arg(n).arg(k + 1).arg(de(c.nombre));
        QString causa = fallaDeCaja(c.caja);
        // The visibility answer comes per thing, in table order; it also depends on where the
        // corpse shows.
        if (causa.isEmpty() && !alcance_.cosasVisibles(n)[k])
            causa = alcance_.muertoEn(n) ? QStringLiteral("can never be clicked: later boxes or the corpse cover it")
                                         : QStringLiteral("can never be clicked: later boxes cover it");
        if (de(c.nombre).isEmpty())
            causa = QStringLiteral("has no name");
        if (causa.isEmpty())
            continue;
        falla(donde, causa);
        malPuestas_ << QStringLiteral("%1 %2").arg(n).arg(de(c.nombre).toUpper());
    }
}

// With screen 0 (a global row), the thing counts as reported if it was reported on any screen.
bool Revision::malPuesta(int n, const QString &nombre) const {
    if (n)
        return malPuestas_.contains(QStringLiteral("%1 %2").arg(n).arg(nombre));
    for (int i = 1; i <= int(m_.pantallas.size()); ++i)
        if (malPuesta(i, nombre))
            return true;
    return false;
}

// One row of a screen (n > 0) or of every screen (n == 0), k-th of its table.
void Revision::orden(const Orden &o, int n, int k) {
    const QString fila =
        n ? QStringLiteral("pantalla %1, orden %2").arg(n).arg(k) : QStringLiteral("orden global %1").arg(k);
    // With no key there is nothing to name the row by, so the checks stop here.
    if (o.claves.empty()) {
        falla(fila, QStringLiteral("has no key"));
        return;
    }
    // The row is named by its first key; each key's own message names that key.
    const QString donde = QStringLiteral("%1 \"%2\"").arg(fila, de(o.claves.front()));
    // Extra keys are reported but still checked one by one.
    if (o.claves.size() > 2)
        falla(donde, QStringLiteral("has %1 keys; a row holds one or two spellings").arg(o.claves.size()));
    for (const char *c : o.claves)
        revisarClave(o, c, n, QStringLiteral("%1 \"%2\"").arg(fila, de(c)));

    switch (o.efecto) {
    case Efecto::Entrar:
        // The screen found is in scope in the else branches, so the arrival bounds are read from
        // the screen being entered.
        if (const Pantalla *destino = m_.pantalla(o.pantalla); !destino)
            falla(donde, QStringLiteral("enters screen %1, which does not exist").arg(o.pantalla));
        else if (o.pantalla == n)
            falla(donde, QStringLiteral("enters screen %1 itself").arg(n));
        else if (o.llegada < destino->limites.izquierda || o.llegada > destino->limites.derecha)
            falla(donde, QStringLiteral("arrives at Left %1, outside screen %2's walking bounds (from %3 to %4)")
                             .arg(cifra(o.llegada))
                             .arg(o.pantalla)
                             .arg(cifra(destino->limites.izquierda), cifra(destino->limites.derecha)));
        break;
    case Efecto::Charla:
    case Efecto::Ganar:
        // A row that starts a conversation or wins the game never shows its own lines.
        if (!o.lineas.empty())
            falla(donde, QStringLiteral("%1, so its lines never show")
                             .arg(o.efecto == Efecto::Charla ? "starts a conversation" : "wins the game"));
        break;
    case Efecto::Ninguno:
    case Efecto::Blanco:
        // Rows with no effect, or the blank effect, answer only through their lines, so they need
        // at least one.
        if (o.lineas.empty())
            falla(donde, QStringLiteral("writes no line"));
        break;
    }
    lineas(donde, o.lineas);
    // A target screen and bringing the corpse mean something only to a row that enters a screen.
    if (o.efecto != Efecto::Entrar && o.pantalla != 0)
        falla(donde, QStringLiteral("names screen %1 but enters none").arg(o.pantalla));
    if (o.efecto != Efecto::Entrar && o.conMuerto)
        falla(donde, QStringLiteral("brings the corpse but enters no screen"));
    // For a row whose flag and items never apply, each of them is reported. The text names the
    // row's effect, with "wins the game" for any effect other than entering or conversation.
    if (!aplicaMarcaYObjetos(o)) {
        const QString hace = o.efecto == Efecto::Entrar   ? QStringLiteral("enters a screen")
                             : o.efecto == Efecto::Charla ? QStringLiteral("starts a conversation")
                                                          : QStringLiteral("wins the game");
        if (o.marca)
            falla(donde, QStringLiteral("%1, so it never sets the story flag \"%2\"").arg(hace, de(o.marca)));
        if (o.quitar)
            falla(donde, QStringLiteral("%1, so it never takes the item \"%2\"").arg(hace, de(o.quitar)));
        if (o.dar)
            falla(donde, QStringLiteral("%1, so it never gives the item \"%2\"").arg(hace, de(o.dar)));
    }
    // The flag waited for must be set somewhere: by an applying row or by a conversation.
    if (o.si && !puestas_.contains(de(o.si)))
        falla(donde, QStringLiteral("waits for the story flag \"%1\", which nothing sets").arg(de(o.si)));
    // The item and flag checks below are only for rows that do apply them.
    if (!aplicaMarcaYObjetos(o))
        return;
    marcaPuesta(donde, o.marca);
    if (o.quitar) {
        const QString quitado = de(o.quitar);
        const QStringList &dados = alcance_.objetos();
        // Items are compared ignoring case. When only accents differ, as with "Periódico" and
        // "PERIODICO", the case-blind compare still fails, llano makes them equal, and the message
        // adds which spelling is given.
        if (std::none_of(dados.begin(), dados.end(),
                         [&](const QString &d) { return d.compare(quitado, Qt::CaseInsensitive) == 0; })) {
            QString causa = QStringLiteral("takes the item \"%1\", which nothing gives").arg(quitado);
            const auto parecido =
                std::find_if(dados.begin(), dados.end(), [&](const QString &d) { return llano(d) == llano(quitado); });
            if (parecido != dados.end())
                causa += QStringLiteral(" (\"%1\" is given)").arg(*parecido);
            falla(donde, causa);
        }
    }
    objetoDado(donde, o.dar);
}

// One key of a row: it is spelt as sentences are compared, clicks build it,
// no earlier row takes it, and a conversation it starts exists.
void Revision::revisarClave(const Orden &o, const char *c, int n, const QString &donde) {
    const QString clave = de(c);
    if (clave.isEmpty()) {
        falla(donde, QStringLiteral("has an empty key"));
        return;
    }
    if (clave != clave.toUpper()) {
        falla(donde, QStringLiteral("the key is not in capitals, so no sentence ever matches it"));
        return;
    }
    // The sentences that clicks can build for the key: on screen n, or on every screen for a
    // global row. Duplicates are dropped so each is checked once.
    QStringList frases;
    if (n)
        frases = alcance_.frases(n, clave);
    else
        for (int i = 1; i <= int(m_.pantallas.size()); ++i)
            frases << alcance_.frases(i, clave);
    frases.removeDuplicates();
    // porQueNo gives an empty cause when the thing at fault was reported already, and then nothing
    // more is said.
    if (frases.isEmpty()) {
        if (const QString causa = porQueNo(clave, n); !causa.isEmpty())
            falla(donde, causa);
    }

    // The interpreter tells which row answers the key where this row's flag is set.
    Estado estado;
    // A fresh state on this row's screen with only this row's flag set. Whichever row ordenPara
    // picks there answers the key; if that is another row, this one is shadowed.
    estado.pantalla = n;
    estado.marcar(o.si);
    if (const Orden *primero = ordenPara(m_, clave, estado); primero && primero != &o)
        falla(donde, QStringLiteral("never answers: %1 takes every such sentence first").arg(dondeEsta(primero, n)));

    // Every sentence built for a conversation key is kept for otraGrafia, and each must have a
    // conversation of its own.
    if (o.efecto == Efecto::Charla)
        for (const QString &frase : frases) {
            frasesDeCharla_ << frase;
            if (!charlaPara(m_, frase))
                falla(donde, QStringLiteral("starts a conversation, but none has the sentence \"%1\"").arg(frase));
        }
}

// "orden global k", or "orden k" of screen n's table.
QString Revision::dondeEsta(const Orden *o, int n) const {
    // The row is placed by address: inside the global table it is a global row, otherwise a row of
    // screen n's own table.
    const auto &g = m_.globales;
    if (!g.empty() && o >= g.data() && o < g.data() + g.size())
        return QStringLiteral("orden global %1").arg(o - g.data() + 1);
    const auto &propias = m_.pantalla(n)->ordenes;
    return QStringLiteral("orden %1").arg(o - propias.data() + 1);
}

// Why no clicks build a key on screen n (n == 0: on any screen). Empty when
// a thing it names was reported already: that message says why.
QString Revision::porQueNo(const QString &clave, int n) const {
    // A negative verb index means no verb starts the key.
    const Partes partes = partir(m_.verbos, clave);
    if (partes.verbo < 0)
        return QStringLiteral("no verb starts it");
    const Verbo &verbo = m_.verbos[size_t(partes.verbo)];
    std::vector<Nombrable> nombres;
    // Names are merged by name across the screens looked at, and abre and cierra are ORed. A name
    // that cannot open on screen 1 but can on screen 2 counts as able to open.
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
    // The first name that is not clickable decides the answer; an empty name means the key ends
    // after its verb.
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
    // A two-thing verb needs a second name unless its one name closes the sentence. "USAR LLAVE"
    // fails when LLAVE never closes the sentence. Every name is known to be found here, because
    // the loop above returned otherwise.
    if (partes.nombres.size() == 1 && verbo.cosas > 1 && !hallado(primero)->cierra)
        return QStringLiteral("\"%1\" waits for a second thing after \"%2\", which does not complete the sentence")
            .arg(de(verbo.nombre), primero);
    // With two or more names, the first must be able to leave the sentence open.
    if (partes.nombres.size() > 1 && !hallado(primero)->abre)
        return QStringLiteral("\"%1\" completes the sentence, so nothing can follow it").arg(primero);
    // Every name exists somewhere and the order rules hold, so what remains is that no single
    // screen has them all.
    return QStringLiteral("its names are never all on one screen");
}

void Revision::verbos() {
    for (size_t k = 0; k < m_.verbos.size(); ++k) {
        const Verbo &v = m_.verbos[k];
        const QString donde = QStringLiteral("verbo %1 \"%2\"").arg(k + 1).arg(de(v.nombre));
        // The check is case-sensitive. A verb "Mirar" with the sentence start "Mirar" fails the
        // first test (no blank after the word); "Mirar el" passes it but fails the trailing-blank
        // test.
        const QString palabra = de(v.nombre).section(u' ', 0, 0), prefijo = de(v.prefijo);
        if (palabra.isEmpty())
            falla(donde, QStringLiteral("has no name"));
        else if (!prefijo.startsWith(palabra + u' '))
            falla(donde, QStringLiteral("its sentence starts \"%1\", not with its word \"%2\" and a blank")
                             .arg(prefijo, palabra));
        else if (!prefijo.endsWith(u' '))
            falla(donde,
                  QStringLiteral("its sentence starts \"%1\", with no blank before the first name").arg(prefijo));
        // A verb names one or two things.
        if (v.cosas != 1 && v.cosas != 2)
            falla(donde, QStringLiteral("names %1 things; a verb names one or two").arg(v.cosas));
        // Both pictures of a verb must exist among the pictures.
        dibujo(donde, "plain picture", v.apagado);
        dibujo(donde, "highlighted picture", v.encendido);
    }
}

void Revision::charlas() {
    for (size_t k = 0; k < m_.charlas.size(); ++k) {
        const Charla &c = m_.charlas[k];
        const QString donde = QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(c.clave));
        // The conversation's sentence, upper-cased, must be the key of some row that starts a
        // conversation; only then is the spelling check run.
        if (de(c.clave).isEmpty())
            falla(donde, QStringLiteral("has no sentence"));
        else if (!clavesDeCharla_.contains(de(c.clave).toUpper()))
            falla(donde, QStringLiteral("no command row starts it"));
        else
            otraGrafia(c, donde);
        // Only the first earlier conversation with the same sentence is reported.
        for (size_t j = 0; j < k; ++j)
            if (de(m_.charlas[j].clave) == de(c.clave)) {
                falla(donde, QStringLiteral("charla %1 has the same sentence, so this one never plays").arg(j + 1));
                break;
            }
        if (c.pasos.empty())
            falla(donde, QStringLiteral("has no steps"));
        for (size_t j = 0; j < c.pasos.size(); ++j) {
            const Paso &p = c.pasos[j];
            const QString paso = QStringLiteral("%1, paso %2").arg(donde).arg(j + 1);
            // A step holds one to four lines.
            if (p.lineas.empty() || p.lineas.size() > 4)
                falla(paso, QStringLiteral("has %1 lines; a step holds one to four").arg(p.lineas.size()));
            lineas(paso, p.lineas);
            objetoDado(paso, p.objeto);
        }
        marcaPuesta(donde, c.marca);
    }
}

// Its row's clicks build the sentence in another spelling, and a conversation
// of that spelling plays instead.
void Revision::otraGrafia(const Charla &c, const QString &donde) {
    // If clicks build the key exactly, it plays. Otherwise a built sentence equal to it but for
    // case, which already has its own conversation, takes its place, and this one never plays.
    const QString clave = de(c.clave);
    if (frasesDeCharla_.contains(clave))
        return;
    for (const QString &frase : frasesDeCharla_)
        if (frase.toUpper() == clave.toUpper())
            if (const Charla *otra = charlaPara(m_, frase)) {
                falla(donde, QStringLiteral("clicks build \"%1\", which charla %2 has, so this one never plays")
                                 .arg(frase)
                                 .arg(otra - m_.charlas.data() + 1));
                return;
            }
}

// The wildcards, the tall tales, the refusals, the corpse, the start and the arrow edges.
void Revision::resto() {
    for (size_t k = 0; k < m_.comodines.size(); ++k) {
        const Comodin &c = m_.comodines[k];
        const QString donde = QStringLiteral("comodín %1 \"%2\"").arg(k + 1).arg(de(c.patron));
        if (de(c.patron).trimmed().isEmpty())
            falla(donde, QStringLiteral("has no words"));
        // A wildcard that tells a tall tale needs at least one tall tale; any other wildcard needs
        // lines of its own.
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
    // Each refusal is a single line and must not be blank.
    for (size_t k = 0; k < m_.negativas.size(); ++k)
        lineas(QStringLiteral("negativa %1").arg(k + 1), {m_.negativas[k]});
    if (m_.negativas.empty())
        falla(QStringLiteral("negativas"),
              QStringLiteral("there are none, so a sentence nothing answers gets no line"));

    const QString muerto = QStringLiteral("muerto \"%1\"").arg(de(m_.muerto.nombre));
    if (de(m_.muerto.nombre).isEmpty())
        falla(muerto, QStringLiteral("has no name"));
    if (const QString causa = fallaDeCaja(m_.muerto.caja); !causa.isEmpty())
        falla(muerto, causa);

    const Inicio &inicio = m_.inicio;
    const QString empieza = QStringLiteral("inicio");
    // The start screen must exist, and the starting Left must lie inside its walking bounds.
    if (const Pantalla *p = m_.pantalla(inicio.pantalla); !p)
        falla(empieza, QStringLiteral("starts on screen %1, which does not exist").arg(inicio.pantalla));
    else if (inicio.left < p->limites.izquierda || inicio.left > p->limites.derecha)
        falla(empieza,
              QStringLiteral("the detective stands at Left %1, outside screen %2's walking bounds (from %3 to %4)")
                  .arg(cifra(inicio.left))
                  .arg(inicio.pantalla)
                  .arg(cifra(p->limites.izquierda), cifra(p->limites.derecha)));
    // The starting item must be given and named by some key.
    if (de(inicio.objeto).isEmpty())
        falla(empieza, QStringLiteral("gives no item"));
    objetoDado(empieza, inicio.objeto);
    // An arrow walk to the left ends at bordeIzquierdo and one to the right at bordeDerecho, so
    // the left edge must lie left of the right one.
    if (!(m_.bordeIzquierdo < m_.bordeDerecho))
        falla(QStringLiteral("bordes"),
              QStringLiteral("an arrow walk leaves at Left %1 to the left, not left of %2 to the right")
                  .arg(cifra(m_.bordeIzquierdo), cifra(m_.bordeDerecho)));
}

// A line of blanks counts as empty; lines are counted from 1.
void Revision::lineas(const QString &donde, const std::vector<const char *> &ls) {
    for (size_t j = 0; j < ls.size(); ++j)
        if (de(ls[j]).trimmed().isEmpty())
            falla(donde, QStringLiteral("line %1 is empty").arg(j + 1));
}

// The row is found by address in the global table and then in each screen's table; empty if it is
// in none.
QString Revision::dondeFila(const Orden &o) const {
    for (size_t k = 0; k < m_.globales.size(); ++k)
        if (&m_.globales[k] == &o)
            return QStringLiteral("orden global %1 \"%2\"").arg(k + 1).arg(de(o.claves.front()));
    for (int n = 1; n <= int(m_.pantallas.size()); ++n) {
        const auto &os = m_.pantalla(n)->ordenes;
        for (size_t k = 0; k < os.size(); ++k)
            if (&os[k] == &o)
                return QStringLiteral("pantalla %1, orden %2 \"%3\"").arg(n).arg(k + 1).arg(de(o.claves.front()));
    }
    return {};
}

// What play reaches, played from the start with every action a player has.
void Revision::jugar() {
    // One search of all play from the start; the checks below read what it reached.
    const Solucion solucion(m_);
    const QString partida = QStringLiteral("partida");
    // An unfinished search gives no sound answer about what is unreached, so the play checks stop
    // here.
    if (!solucion.completa()) {
        falla(partida, QStringLiteral("play was followed through %1 situations and goes on; what it reaches "
                                      "was not checked")
                           .arg(solucion.estados()));
        return;
    }
    if (!solucion.ganable()) {
        // Items are listed in the order they are given and kept when the search held them (upper
        // case); flags are listed sorted.
        QStringList objetos, marcas(solucion.marcas().begin(), solucion.marcas().end());
        for (const QString &objeto : alcance_.objetos())
            if (solucion.objetos().contains(objeto.toUpper()))
                objetos << objeto;
        marcas.sort();
        falla(partida, QStringLiteral("the case cannot be solved: play reaches %1 of %2 screens, the items %3 "
                                      "and the story flags %4")
                           .arg(solucion.pantallas().size())
                           .arg(m_.pantallas.size())
                           .arg(objetos.isEmpty() ? QStringLiteral("(none)") : objetos.join(QStringLiteral(", ")),
                                marcas.isEmpty() ? QStringLiteral("(none)") : marcas.join(QStringLiteral(", "))));
    }
    // A row marked inalcanzable may go unreached without a report.
    auto filas = [&](const std::vector<Orden> &ordenes) {
        for (const Orden &o : ordenes)
            if (!solucion.alcanzada(&o) && !o.inalcanzable)
                falla(dondeFila(o), QStringLiteral("no play reaches it"));
    };
    filas(m_.globales);
    for (const Pantalla &p : m_.pantallas)
        filas(p.ordenes);
    // Every conversation must be played in some game.
    for (size_t k = 0; k < m_.charlas.size(); ++k)
        if (!solucion.alcanzada(&m_.charlas[k]))
            falla(QStringLiteral("charla %1 \"%2\"").arg(k + 1).arg(de(m_.charlas[k].clave)),
                  QStringLiteral("no play reaches it"));
    // Every item given somewhere must be got in some game.
    for (const QString &objeto : alcance_.objetos())
        if (!solucion.objetos().contains(objeto.toUpper()))
            falla(QStringLiteral("objeto \"%1\"").arg(objeto), QStringLiteral("no play gets it"));
    // Each dead end is reported at the screen of its last action, unless that action is a sentence
    // whose row is marked sinSalida. The message gives the shortest way into it.
    for (const Solucion::Callejon &c : solucion.callejones()) {
        const Accion &ultima = c.acciones.back();
        if (ultima.tipo == Accion::Tipo::Frase) {
            if (ultima.orden && ultima.orden->sinSalida)
                continue;
        }
        falla(QStringLiteral("pantalla %1").arg(ultima.desde),
              QStringLiteral("%1 leads into a dead end: after it the case can no longer be solved (the shortest "
                             "way in: %2)")
                  .arg(decir(ultima), decir(c.acciones)));
    }
}

// A null or empty item is not checked; otherwise some key must name it, in any case.
void Revision::objetoDado(const QString &donde, const char *objeto) {
    if (objeto && *objeto && !nombrados_.contains(de(objeto).toUpper()))
        falla(donde, QStringLiteral("gives the item \"%1\", which no command names (a dead item)").arg(de(objeto)));
}

// A flag that nothing waits for is reported.
void Revision::marcaPuesta(const QString &donde, const char *marca) {
    if (marca && !pedidas_.contains(de(marca)))
        falla(donde, QStringLiteral("sets the story flag \"%1\", which no command waits for").arg(de(marca)));
}

// A missing or empty picture name and one absent from the pictures are reported differently.
void Revision::dibujo(const QString &donde, const char *que, const char *nombre) {
    if (!nombre || !*nombre)
        falla(donde, QStringLiteral("has no %1").arg(QLatin1String(que)));
    else if (!dibujos_.contains(de(nombre)))
        falla(donde, QStringLiteral("its %1 \"%2\" is not among the pictures").arg(QLatin1String(que), de(nombre)));
}

}  // namespace

// The list is empty when the world passes every check.
QStringList revisar(const Mundo &mundo, const QSet<QString> &dibujos) { return Revision(mundo, dibujos).problemas; }

}  // namespace nucleo
