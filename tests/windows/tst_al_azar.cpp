// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random player events with a fixed seed; after each one
// the promises of the game must still hold. A share of the events follows the
// command script, so the story moves on and now and then gets played to its
// end; the wins are counted and printed. TELMURCIO_EVENTOS sets how many
// events each seed plays.
#include "analisis/alcance.h"
#include "apoyo/apoyo.h"
#include "apoyo/fondos.h"
#include "content/contenido.h"
#include "content/teclas.h"
#include "core/clave.h"
#include "core/interprete.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>

using namespace prueba;
using nucleo::Mando;

namespace {

// Events per seed when TELMURCIO_EVENTOS is unset; also the least count at which the nearly solved
// run must reach a win, and the base of the time limit set in main.
constexpr int kEventosPorDefecto = 30000;
// Longest walk at the slowest step: about 8000 twips at 5 twips a 16 ms tick.
constexpr int kCalmaMs = 30000;
// Every 500th event, and the last one, is followed by kCalmaMs of manual time, and only then does
// the "walks always end" check run.
constexpr int kEventosEntreCalmas = 500;

// TELMURCIO_EVENTOS, or the default; 0 when the value is not a positive integer.
int eventosPedidos() {
    if (!qEnvironmentVariableIsSet("TELMURCIO_EVENTOS"))
        return kEventosPorDefecto;
    bool ok = false;
    // Trimmed first, so " 1000 " counts as 1000; "abc", "0" or "-5" all give 0, which juegoAlAzar
    // turns into a failure instead of a run with no events.
    const int n = qEnvironmentVariable("TELMURCIO_EVENTOS").trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// A row of the script changes the game when it does more than write its lines.
bool cambiaElJuego(const nucleo::Orden &o) {
    // Used only to weight the script rows: a row with any of these effects is drawn four times as
    // often as one that only writes lines.
    return o.pantalla || o.charla || o.gana || o.blanco || o.marca || o.quitar || o.dar;
}

QString mayusculas(const char *nombre) { return QString::fromUtf8(nombre).toUpper(); }

// A random player: every draw comes from one mt19937 seeded per test row, so the same seed gives
// the same sequence of draws.
class Azaroso {
public:
    explicit Azaroso(uint32_t semilla) : rng_(semilla) {
        // Modal windows opened by an event get their own random handling.
        vigia_.setInterval(2);
        QObject::connect(&vigia_, &QTimer::timeout, [this] { atenderModal(); });
        vigia_.start();
    }

    void jugarCon(Programa &p) {
        // Both pointers are non-owning and must be set before evento runs; juegoAlAzar calls this
        // again after each restart, since the old Programa is destroyed.
        p_ = &p;
        j_ = &p.juego();
    }

    // Uniform in 0..hasta-1, e.g. n(17) gives 0 to 16; hasta must be at least 1.
    int n(int hasta) { return std::uniform_int_distribution<int>(0, hasta - 1)(rng_); }

    QPoint puntoEn(QWidget *w) { return {n(w->width()), n(w->height())}; }

    // One random event of a player; returns what it was.
    QString evento() {
        Piloto &j = *j_;
        // The 17 outcomes weight the event kinds: two in 17 are window clicks, three in 17 story
        // rows, and 14, 15 fall to the default wait along with no other case.
        switch (n(17)) {
        case 0:
        case 1: {
            const QPoint p = puntoEn(j.ventana());
            // One window click in six uses the right button.
            const bool derecho = n(6) == 0;
            clic(j.ventana(), p, derecho ? Qt::RightButton : Qt::LeftButton);
            return QStringLiteral("%1 click at (%2,%3) of the window")
                .arg(derecho ? "right" : "left")
                .arg(p.x())
                .arg(p.y());
        }
        case 2: {
            const QPoint p = j.escena()->geometry().topLeft() + puntoEn(j.escena());
            clic(j.ventana(), p);
            return QStringLiteral("click at (%1,%2) in the scene").arg(p.x()).arg(p.y());
        }
        case 3: return cosa();
        case 4: {
            const QPoint p = puntoEn(j.ventana());
            mover(j.ventana(), p);
            return QStringLiteral("move to (%1,%2)").arg(p.x()).arg(p.y());
        }
        case 5: return verbo();
        case 6: return objeto();
        case 7: {
            const bool adelante = n(2), esperar = n(2);
            clic(adelante ? j.flechaDerecha() : j.flechaIzquierda());
            QString que = adelante ? QStringLiteral("right arrow") : QStringLiteral("left arrow");
            if (!esperar)
                return que;
            // A patient player: time goes by till the walk is over.
            const tk::Temporizador &t =
                adelante ? *&j.reloj(nucleo::Reloj::FlechaDerecha) : *&j.reloj(nucleo::Reloj::FlechaIzquierda);
            const int antes = pantalla(j);
            int tics = 0;
            // Time goes forward one fast timer period at a time, at most 2000 steps, until the
            // arrow's timer switches off or the screen changes; the count of steps is reported.
            for (; tics < 2000 && t.enabled() && pantalla(j) == antes; ++tics)
                p_->tiempo.avanzar(tk::Temporizador::kPeriodoRapido);
            return que + QStringLiteral(", then %1 ticks").arg(tics);
        }
        case 8: {
            // n(4) is non-zero three times in four, so Continue is clicked three times as often as
            // Menu.
            const bool seguir = n(4);
            clic(seguir ? j.botonContinuar() : j.botonMenu());
            // The menu label carries the text atenderModal last stored in enElMenu_, describing
            // what was done on the menu.
            return seguir ? QStringLiteral("continue button") : QStringLiteral("menu button (%1)").arg(enElMenu_);
        }
        case 9: {
            const bool enObjetos = n(2), abajo = n(2);
            tk::Lista *l = enObjetos ? j.inventario() : j.mensajes();
            l->setFocus();
            QTest::keyClick(l, abajo ? Qt::Key_Down : Qt::Key_Up);
            return QStringLiteral("%1 in the %2 list").arg(abajo ? "Down" : "Up", enObjetos ? "item" : "answer");
        }
        // Three clicks in one event, so a verb, an item and a thing can combine into one sentence.
        case 10: return verbo() + ", " + objeto() + ", " + cosa();
        case 11:
        case 12:
        case 13: return historia();
        case 16: return tecla();
        default: {
            const int ms = 1 + n(400);
            p_->tiempo.avanzar(ms);
            return QStringLiteral("wait %1 ms").arg(ms);
        }
        }
    }

    // Read only by the summary and checks in juegoAlAzar; ganadas grows once for each time the end
    // window is seen modal.
    int vueltasAlMenu = 0, ganadas = 0, fallidas = 0, jugadas = 0;

private:
    // A key of the game, pressed and let go in the window with the keyboard
    // (the game's, should none have it).
    QString tecla() {
        struct Pulso {
            int tecla;
            Qt::KeyboardModifiers modificadores;
            const char *nombre;
        };
        // Built once on first use; digit keys are taken up to kTeclasDeVerbo, which must not
        // exceed the nine digits listed. Tab and Enter appear twice, so each is drawn twice as
        // often as the other keys.
        static const std::vector<Pulso> todas = [] {
            std::vector<Pulso> r;
            static const char *const digitos[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
            for (int i = 0; i < contenido::kTeclasDeVerbo; ++i)
                r.push_back({Qt::Key_1 + i, Qt::NoModifier, digitos[i]});
            for (const Pulso &t : std::initializer_list<Pulso>{{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                                                               {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
                                                               {Qt::Key_Tab, Qt::NoModifier, "Tab"},
                                                               {Qt::Key_Return, Qt::NoModifier, "Enter"},
                                                               {Qt::Key_Return, Qt::NoModifier, "Enter"},
                                                               {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
                                                               {Qt::Key_Left, Qt::NoModifier, "Left"},
                                                               {Qt::Key_Right, Qt::NoModifier, "Right"},
                                                               {Qt::Key_Up, Qt::NoModifier, "Up"},
                                                               {Qt::Key_Down, Qt::NoModifier, "Down"},
                                                               {Qt::Key_Space, Qt::NoModifier, "Space"},
                                                               {Qt::Key_Escape, Qt::NoModifier, "Escape"},
                                                               {Qt::Key_F1, Qt::NoModifier, "F1"}})
                r.push_back(t);
            return r;
        }();
        const Pulso &t = todas[size_t(n(int(todas.size())))];
        // When prueba::tecla reports false, the press goes to the game window's own window handle.
        if (!prueba::tecla(t.tecla, t.modificadores))
            QTest::keyClick(j_->ventana()->windowHandle(), Qt::Key(t.tecla), t.modificadores);
        return QStringLiteral("key %1").arg(t.nombre);
    }

    QString verbo() {
        // The index serves both the verb buttons and mundo().verbos, so the two must hold the
        // verbs in the same order.
        const int i = n(int(j_->verbos().size()));
        clic(j_->verbos()[size_t(i)]);
        return QStringLiteral("verb %1").arg(QString::fromUtf8(mundo().verbos[size_t(i)].nombre));
    }

    QString objeto() {
        tk::Lista *l = j_->inventario();
        if (l->count() == 0)
            return QStringLiteral("no item");
        // count is at least 1 here, as n requires.
        QListWidgetItem *item = l->item(n(l->count()));
        clicEnObjeto(item);
        return QStringLiteral("item %1").arg(item->text());
    }

    void clicEnObjeto(QListWidgetItem *item) {
        // Scrolling first keeps the row's rectangle inside the viewport, so the click below lands
        // on the item.
        j_->inventario()->scrollToItem(item);
        clic(j_->ventana(),
             j_->inventario()->viewport()->mapTo(j_->ventana(), j_->inventario()->visualItemRect(item).center()));
    }

    const std::vector<nucleo::Cosa> &cosasAqui() {
        // A static empty vector keeps the returned reference valid when the current screen is not
        // in the world.
        static const std::vector<nucleo::Cosa> ninguna;
        const nucleo::Pantalla *aqui = mundo().pantalla(pantalla(*j_));
        return aqui ? aqui->cosas : ninguna;
    }

    // A thing of this screen, at its centre, where the story moves on.
    QString cosa() {
        const auto &aqui = cosasAqui();
        if (aqui.empty())
            return QStringLiteral("no thing here");
        const nucleo::Cosa &c = aqui[size_t(n(int(aqui.size())))];
        // Click at the thing's box centre in scene coordinates, e.g. a box from 100 to 300 across
        // is hit at 200.
        clicEnEscena(*j_, (c.caja.izquierda + c.caja.derecha) / 2, (c.caja.arriba + c.caja.abajo) / 2);
        return QStringLiteral("thing %1").arg(QString::fromUtf8(c.nombre));
    }

    // A point of the control's box (window twips) where the control itself
    // takes the click: the detective or the pointer label may lie over it.
    std::optional<QPoint> puntoLibre(QWidget *control, float x1, float x2, float y1, float y2) {
        for (int k = 0; k < 25; ++k) {
            // Try 0 is the centre; tries 1 to 24 walk a 5 by 5 grid at fractions 0.1, 0.3, 0.5,
            // 0.7, 0.9, e.g. k = 7 gives fx = 2.5/5 = 0.5 and fy = 1.5/5 = 0.3.
            const float fx = k == 0 ? 0.5f : (k % 5 + 0.5f) / 5, fy = k == 0 ? 0.5f : (k / 5 + 0.5f) / 5;
            const QPoint p =
                pixeles(nucleo::TwipsVentana(x1 + (x2 - x1) * fx), nucleo::TwipsVentana(y1 + (y2 - y1) * fy));
            // childAt gives the topmost widget there, so a point covered by another control is
            // rejected and the next one tried.
            if (j_->ventana()->childAt(p) == control)
                return p;
        }
        return std::nullopt;
    }

    // Clicks the thing or item of that name; false when it cannot be hit now.
    bool nombrar(const QString &nombre) {
        Piloto &j = *j_;
        // Every way of hitting the name is gathered (inventory rows, the corpse, things of the
        // screen) and one is drawn at random.
        std::vector<std::function<bool()>> formas;
        for (int i = 0; i < j.inventario()->count(); ++i)
            if (j.inventario()->itemText(i).toUpper() == nombre)
                formas.push_back([this, i] {
                    clicEnObjeto(j_->inventario()->item(i));
                    return true;
                });
        if (nombre == mayusculas(mundo().muerto.nombre) && j.muerto()->visible())
            formas.push_back([this] {
                tk::Imagen *m = j_->muerto();
                const auto p = puntoLibre(m, float(m->leftTwips()), float(m->leftTwips()) + float(m->anchoTwips()),
                                          float(m->topTwips()), float(m->topTwips()) + float(m->altoTwips()));
                if (p)
                    clic(j_->ventana(), *p);
                return p.has_value();
            });
        for (const nucleo::Cosa &c : cosasAqui())
            if (mayusculas(c.nombre) == nombre)
                formas.push_back([this, &c] {
                    const float x0 = float(j_->escena()->leftTwips()), y0 = float(j_->escena()->topTwips());
                    const auto p = puntoLibre(j_->escena(), x0 + float(c.caja.izquierda), x0 + float(c.caja.derecha),
                                              y0 + float(c.caja.arriba), y0 + float(c.caja.abajo));
                    if (p)
                        clic(j_->ventana(), *p);
                    return p.has_value();
                });
        // False when nothing matches or when the drawn way found no free point.
        return !formas.empty() && formas[size_t(n(int(formas.size())))]();
    }

    // Same three sources as nombrar, but only asks whether the name is there, not whether it can
    // be hit; historia uses it to filter rows.
    bool alAlcance(const QString &nombre) {
        if (nombre == mayusculas(mundo().muerto.nombre) && j_->muerto()->visible())
            return true;
        for (const QString &o : j_->inventario()->items())
            if (o.toUpper() == nombre)
                return true;
        for (const nucleo::Cosa &c : cosasAqui())
            if (mayusculas(c.nombre) == nombre)
                return true;
        return false;
    }

    // A row of the command script that can be played here and now, played as
    // clicks; a conversation under way is followed to its end instead.
    QString historia() {
        Piloto &j = *j_;
        if (j.botonContinuar()->visible()) {
            int k = 0;
            // Up to 40 clicks, stopping once the Continue button hides or the program ends.
            for (; k < 40 && j.botonContinuar()->visible() && !p_->terminada; ++k)
                clic(j.botonContinuar());
            return QStringLiteral("story: %1 continue clicks").arg(k);
        }
        // Each key as clicks: the row of its verb and the names of its things, upper case.
        std::vector<std::pair<QString, nucleo::Partes>> filas;
        std::vector<int> pesos;
        auto mirar = [&](const std::vector<nucleo::Orden> &ordenes) {
            for (const nucleo::Orden &o : ordenes) {
                // Rows whose story flag is not marked cannot be played yet and are skipped.
                if (!j.partida().estado().marcado(o.si))
                    continue;
                for (const char *c : o.claves) {
                    const QString clave = QString::fromUtf8(c);
                    nucleo::Partes jug = nucleo::partir(mundo().verbos, clave);
                    // A key with no verb, or naming anything not present, is left out; every key
                    // of a row is weighed separately.
                    if (jug.verbo < 0 || !std::all_of(jug.nombres.begin(), jug.nombres.end(),
                                                      [&](const QString &x) { return alAlcance(x); }))
                        continue;
                    filas.emplace_back(clave, jug);
                    // Rows that change the game come up more often than remarks.
                    pesos.push_back(cambiaElJuego(o) ? 4 : 1);
                }
            }
        };
        mirar(mundo().globales);
        if (const nucleo::Pantalla *aqui = mundo().pantalla(pantalla(j)))
            mirar(aqui->ordenes);
        if (filas.empty())
            return QStringLiteral("story: nothing to do here");
        // Draws an index in proportion to the weights, e.g. weights {4, 1, 1} pick the first row
        // four times in six.
        std::discrete_distribution<size_t> d(pesos.begin(), pesos.end());
        const auto &[clave, jug] = filas[d(rng_)];
        ++jugadas;
        clic(j.verbos()[size_t(jug.verbo)]);
        for (const QString &nombre : jug.nombres)
            if (p_->terminada || !nombrar(nombre)) {
                ++fallidas;
                return QStringLiteral("story: %1 (missed %2)").arg(clave, nombre);
            }
        return QStringLiteral("story: %1").arg(clave);
    }

    void atenderModal() {
        // Nothing until jugarCon has been called.
        if (!p_)
            return;
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || qobject_cast<QMessageBox *>(m))
            return;  // message boxes: the CierraCajas of the test
        // The end window counts as a win; its button ends the program, which juegoAlAzar then sees
        // as terminada.
        if (m == p_->finDelJuego().ventana()) {
            ++ganadas;
            clic(p_->finDelJuego().botonFin);
            return;
        }
        const Menu menu = p_->menu();
        if (m != menu.ventana())
            return;
        ++vueltasAlMenu;
        // A few things on the menu, then back to the game.
        QStringList hecho;
        // Zero to five actions, stopping early if the menu closes.
        for (int k = n(6); k > 0 && menu.isVisible(); --k) {
            switch (n(5)) {
            case 0:
                clic(menu.botonMas);
                hecho << "+";
                break;
            case 1:
                clic(menu.botonMenos);
                hecho << "-";
                break;
            case 2:
                clic(menu.botonOcultar);
                hecho << "hide";
                break;
            case 3:
                clic(menu.botonMostrar);
                hecho << "show";
                break;
            default: {
                const int ms = 1 + n(200);
                p_->tiempo.avanzar(ms);
                hecho << QStringLiteral("wait %1 ms").arg(ms);
                break;
            }
            }
        }
        // Always back to the game, so the menu never stays open past this handler.
        clic(menu.botonJugar);
        enElMenu_ = hecho.isEmpty() ? QStringLiteral("straight back") : hecho.join(", ") + ", back";
    }

    Programa *p_ = nullptr;
    Piloto *j_ = nullptr;
    std::mt19937 rng_;
    QTimer vigia_;
    QString enElMenu_;
};

// One promise of the game: empty when it holds, else what is wrong.
struct Comprobacion {
    const char *nombre;
    bool trasCalma;  // only after a quiet spell
    // Called on the current game; returns an empty string when the promise holds.
    std::function<QString(Piloto &)> falla;
};

bool esControlDeConversacion(const QString &frase) { return nucleo::charlaPara(mundo(), frase) != nullptr; }

// What the script can reach: the screens the corpse shows on among them.
const analisis::Alcance &alcance() {
    // Built once from the world and shared by the corpse check and casiResuelto.
    static const analisis::Alcance a(mundo());
    return a;
}

// An arrow walk may stay on only where its screen has no exit that way: it moves nothing.
QString caminando(Piloto &j) {
    // Not null-checked: roto stops at the first broken promise and "screen in range" comes first,
    // so this runs only on a known screen.
    const nucleo::Pantalla &aqui = *mundo().pantalla(pantalla(j));
    const float left = float(j.partida().paseo().left());
    if (j.reloj(nucleo::Reloj::Paseo).enabled())
        return QStringLiteral("click walk on, Left %1, destination %2").arg(left).arg(j.partida().paseo().destino());
    if (j.reloj(nucleo::Reloj::FotogramasDerecha).enabled() || j.reloj(nucleo::Reloj::FotogramasIzquierda).enabled())
        return QStringLiteral("walking frames still changing");
    if (j.reloj(nucleo::Reloj::FlechaDerecha).enabled() && aqui.adelante.destino != 0)
        return QStringLiteral("right arrow walk on, Left %1").arg(left);
    if (j.reloj(nucleo::Reloj::FlechaIzquierda).enabled() && aqui.atras.destino != 0)
        return QStringLiteral("left arrow walk on, Left %1").arg(left);
    return {};
}

// What the window shows against what the rules hold.
QString desacuerdo(Piloto &j) {
    const nucleo::Partida &p = j.partida();
    // Shown rows and held items must match in order as well as content.
    if (j.inventario()->items() != p.estado().objetos.nombres())
        return QStringLiteral("items shown: %1; held: %2")
            .arg(j.inventario()->items().join(", "), p.estado().objetos.nombres().join(", "));
    if (j.frase()->caption() != p.frase().texto())
        return QStringLiteral("sentence shown \"%1\", built \"%2\"").arg(j.frase()->caption(), p.frase().texto());
    if (j.detective()->leftTwips() != p.paseo().left())
        return QStringLiteral("detective shown at Left %1, walking at %2")
            .arg(float(j.detective()->leftTwips()))
            .arg(float(p.paseo().left()));
    const nucleo::Momento ahora = p.momento();
    // Each control's visibility and each timer's state are compared with the rules' own snapshot
    // taken once above.
    for (int i = 0; i < nucleo::kMandos; ++i) {
        const Mando m = Mando(i);
        if (j.control(m)->visible() != ahora.visible(m))
            return QStringLiteral("%1 %2 though the rules %3 it")
                .arg(j.control(m)->objectName(), j.control(m)->visible() ? "shown" : "hidden",
                     ahora.visible(m) ? "show" : "hide");
    }
    for (int i = 0; i < nucleo::kRelojes; ++i) {
        const nucleo::Reloj r = nucleo::Reloj(i);
        if (j.reloj(r).enabled() != ahora.encendido(r))
            return QStringLiteral("timer %1 %2 though the rules have it %3")
                .arg(i)
                .arg(j.reloj(r).enabled() ? "on" : "off", ahora.encendido(r) ? "on" : "off");
    }
    return {};
}

// Order matters: roto reports the first failure, and several later checks dereference the current
// screen without testing it.
const std::vector<Comprobacion> kComprobaciones = {
    {"screen in range", false,
     [](Piloto &j) {
         return mundo().pantalla(pantalla(j)) ? QString() : QStringLiteral("screen %1").arg(pantalla(j));
     }},
    {"the window shows what the rules hold", false, desacuerdo},
    {"detective inside the walking bounds", false,
     [](Piloto &j) {
         const nucleo::Limites &lim = mundo().pantalla(pantalla(j))->limites;
         const float left = float(j.partida().paseo().left());
         return left < lim.izquierda || left > lim.derecha
                    ? QStringLiteral("Left %1 on screen %2").arg(left).arg(pantalla(j))
                    : QString();
     }},
    {"background matches the screen", false,
     [](Piloto &j) {
         // Pixel for pixel whenever the scene's picture is a new one.
         static qint64 comparada = 0;
         // comparada is static, kept across restarts and seeds; the costly pixel comparison runs
         // only when the scene's picture has a new cache key.
         const qint64 clave = j.escena()->picture().cacheKey();
         if (clave != comparada) {
             const QString mal = fondoEquivocado(j, pantalla(j), false);
             if (!mal.isEmpty())
                 return mal;
             comparada = clave;
         }
         return clave != j.fondo(pantalla(j)).cacheKey()
                    ? QStringLiteral("screen %1 shows another picture than the one kept for it").arg(pantalla(j))
                    : QString();
     }},
    {"backgrounds kept: the one on show first, within the bound", false,
     [](Piloto &j) {
         const QStringList &g = j.fondos().guardados();
         const QString aqui = QString::fromUtf8(mundo().pantalla(pantalla(j))->fondo);
         // The first kept background must be the one on show, and no more may be kept than the
         // limit.
         return g.value(0) != aqui || g.size() > j.fondos().limite()
                    ? QStringLiteral("kept %1 (at most %2) with %3 on show")
                          .arg(g.join(", "))
                          .arg(j.fondos().limite())
                          .arg(aqui)
                    : QString();
     }},
    {"arrows only where the screen has a way out", false, flechasFueraDeSitio},
    {"corpse only where the story brings it", false,
     [](Piloto &j) {
         return j.muerto()->visible() && !alcance().muertoEn(pantalla(j))
                    ? QStringLiteral("corpse on screen %1").arg(pantalla(j))
                    : QString();
     }},
    {"no item held twice", false,
     [](Piloto &j) {
         QStringList vistos;
         for (const QString &o : j.inventario()->items()) {
             // Compared ignoring case, so "Llave" and "LLAVE" count as one item twice.
             if (vistos.contains(o, Qt::CaseInsensitive))
                 return QStringLiteral("%1 held twice").arg(o);
             vistos << o;
         }
         return QString();
     }},
    {"badge never lost", false,
     [](Piloto &j) {
         return j.inventario()->items().contains(QString::fromUtf8(mundo().inicio.objeto))
                    ? QString()
                    : QStringLiteral("items: %1").arg(j.inventario()->items().join(", "));
     }},
    {"things still to name", false,
     [](Piloto &j) {
         const int f = j.partida().frase().faltan();
         // At most two things can still be missing; a negative count fails too.
         return f < 0 || f > 2 ? QStringLiteral("%1 missing").arg(f) : QString();
     }},
    {"sentence starts with a verb", false,
     [](Piloto &j) {
         const QString f = j.frase()->caption();
         if (f.isEmpty())
             return QString();
         for (const nucleo::Verbo &v : mundo().verbos)
             if (f.startsWith(QString::fromUtf8(v.prefijo)))
                 return QString();
         return QStringLiteral("\"%1\"").arg(f);
     }},
    {"one arrow walk at a time", false,
     [](Piloto &j) {
         return j.reloj(nucleo::Reloj::FlechaDerecha).enabled() && j.reloj(nucleo::Reloj::FlechaIzquierda).enabled()
                    ? QStringLiteral("both on")
                    : QString();
     }},
    {"loading panel only during an arrow walk", false,
     [](Piloto &j) {
         return j.cargando()->visible() && !j.reloj(nucleo::Reloj::FlechaDerecha).enabled() &&
                        !j.reloj(nucleo::Reloj::FlechaIzquierda).enabled()
                    ? QStringLiteral("panel left on screen")
                    : QString();
     }},
    {"controls give way only to a conversation", false,
     [](Piloto &j) {
         const bool charla = j.botonContinuar()->visible();
         std::vector<tk::Imagen *> mandos = j.verbos();
         mandos.push_back(j.botonMenu());
         for (tk::Imagen *w : mandos)
             if (w->isHidden() != charla)
                 return QStringLiteral("%1 %2 a conversation")
                     .arg(w->objectName(), charla ? "shown during" : "hidden outside");
         if (charla && (j.flechaDerecha()->visible() || j.flechaIzquierda()->visible()))
             return QStringLiteral("an arrow shown during a conversation");
         return QString();
     }},
    {"a conversation runs with its own sentence", false,
     [](Piloto &j) {
         const nucleo::Conversacion &c = j.partida().conversacion();
         if (c.enCurso() != j.botonContinuar()->visible())
             return QStringLiteral("conversation %1 but the continue button %2")
                 .arg(c.enCurso() ? "under way" : "over", j.botonContinuar()->visible() ? "shown" : "hidden");
         if (j.botonContinuar()->visible() && !esControlDeConversacion(j.frase()->caption()))
             return QStringLiteral("sentence \"%1\"").arg(j.frase()->caption());
         if (c.enCurso() && nucleo::charlaPara(mundo(), j.frase()->caption()) != c.charla())
             return QStringLiteral("sentence \"%1\" in the conversation \"%2\"")
                 .arg(j.frase()->caption(), QString::fromUtf8(c.charla()->nombre));
         return QString();
     }},
    {"conversation state reset outside one", false,
     [](Piloto &j) {
         if (j.botonContinuar()->visible())
             return QString();
         // Outside a conversation the step must be back at 1 and the answers list back to white
         // text.
         if (j.partida().conversacion().paso() != 1)
             return QStringLiteral("step %1").arg(j.partida().conversacion().paso());
         if (j.mensajes()->foreColor() != QColor(255, 255, 255))
             return QStringLiteral("red text");
         return QString();
     }},
    {"no modal window left open", false,
     [](Piloto &j) {
         if (QWidget *m = QApplication::activeModalWidget())
             return QStringLiteral("%1 \"%2\" is modal").arg(m->metaObject()->className(), m->windowTitle());
         if (!j.ventana()->isVisible())
             return QStringLiteral("the game window is hidden");
         for (QWidget *w : QApplication::topLevelWidgets())
             if (w != j.ventana() && w->isVisible())
                 return QStringLiteral("%1 \"%2\" still shown").arg(w->metaObject()->className(), w->windowTitle());
         return QString();
     }},
    {"the focus ring round the thing with the focus, and only then", false,
     [](Piloto &j) {
         const int k = j.cosaEnFoco();
         if (k >= int(j.partida().cosas().size()))
             return QStringLiteral("thing %1 focused of %2").arg(k).arg(j.partida().cosas().size());
         // The ring is shown exactly when some thing has the focus (k is at least 0).
         if ((k >= 0) != !j.anillo()->isHidden())
             return QStringLiteral("thing %1 focused, the ring %2")
                 .arg(k)
                 .arg(!j.anillo()->isHidden() ? "shown" : "hidden");
         if (k >= 0 && j.ventana()->focusWidget() != j.escena())
             return QStringLiteral("thing %1 focused, the focus on %2")
                 .arg(k)
                 .arg(j.ventana()->focusWidget()->objectName());
         return QString();
     }},
    {"walks always end", true, caminando},
};

// The first broken promise, as "name: detail"; empty when all hold.
QString roto(Piloto &j, bool trasCalma) {
    for (const Comprobacion &c : kComprobaciones) {
        // Checks flagged trasCalma are skipped unless a quiet spell just ended.
        if (c.trasCalma && !trasCalma)
            continue;
        const QString detalle = c.falla(j);
        if (!detalle.isEmpty())
            return QStringLiteral("%1: %2").arg(QString::fromUtf8(c.nombre), detalle);
    }
    return {};
}

// The first row of the script that wins the game, every screen's first.
const nucleo::Orden *filaQueGana() {
    auto en = [](const std::vector<nucleo::Orden> &ordenes) -> const nucleo::Orden * {
        const auto o = std::find_if(ordenes.begin(), ordenes.end(), [](const nucleo::Orden &x) { return x.gana; });
        return o == ordenes.end() ? nullptr : &*o;
    };
    // Global rows are searched before any screen's, then screens in their order.
    if (const nucleo::Orden *o = en(mundo().globales))
        return o;
    for (const nucleo::Pantalla &p : mundo().pantallas)
        if (const nucleo::Orden *o = en(p.ordenes))
            return o;
    return nullptr;
}

// The case nearly solved: one sentence from the end. The row that wins gets
// the story flag it waits for and the items its sentence names; false when no
// row wins.
bool casiResuelto(Piloto &j) {
    const nucleo::Orden *fin = filaQueGana();
    if (!fin || fin->claves.empty())
        return false;
    if (fin->si)
        marcar(j, QString::fromUtf8(fin->si));
    // Only the first key of the winning row is used; each item it names that the analysis finds
    // reachable and is not yet held is added.
    for (const QString &nombre : nucleo::partir(mundo().verbos, QString::fromUtf8(fin->claves.front())).nombres)
        for (const QString &o : alcance().objetos())
            if (o.toUpper() == nombre && !j.partida().estado().objetos.tiene(o))
                j.partida().guardarObjeto(o);
    return true;
}

}  // namespace

class AlAzar : public QObject {
    Q_OBJECT

private slots:
    // Each row is also its own ctest test (tests/CMakeLists.txt): keep the names in step.
    void juegoAlAzar_data() {
        QTest::addColumn<uint>("semilla");
        QTest::addColumn<bool>("alFinal");
        QTest::newRow("seed 1") << 1u << false;
        QTest::newRow("seed 2026") << 2026u << false;
        QTest::newRow("seed 7 nearly solved") << 7u << true;
    }

    void juegoAlAzar() {
        QFETCH(uint, semilla);
        QFETCH(bool, alFinal);
        const int eventos = eventosPedidos();
        if (eventos == 0)
            QFAIL(qPrintable(QStringLiteral("TELMURCIO_EVENTOS=\"%1\" is not a positive whole number of events")
                                 .arg(qEnvironmentVariable("TELMURCIO_EVENTOS"))));

        // Message boxes are closed by CierraCajas, which also collects their texts for the summary
        // count.
        CierraCajas cajas;
        Azaroso azar(semilla);
        // Kept in a unique_ptr so each ended program can be destroyed and replaced.
        auto p = std::make_unique<Programa>();
        if (alFinal)
            QVERIFY2(casiResuelto(p->jugar()), "no row of the script wins the game");
        else
            p->jugar();
        azar.jugarCon(*p);
        int partidas = 1, ganadasDesdeCero = 0;
        bool desdeCero = !alFinal;
        QElapsedTimer cronometro;
        cronometro.start();
        for (int i = 0; i < eventos; ++i) {
            QString que = azar.evento();
            bool calma = false;
            // No quiet spell once the program has ended.
            if (!p->terminada && ((i + 1) % kEventosEntreCalmas == 0 || i + 1 == eventos)) {
                p->tiempo.avanzar(kCalmaMs);
                que += QStringLiteral(", then a quiet spell");
                calma = true;
            }
            if (p->terminada) {
                // "Fin" ends the program: a new start, and play goes on.
                QVERIFY2(azar.ganadas == partidas,
                         qPrintable(QStringLiteral("event %1 (%2): the program ended without a win").arg(i).arg(que)));
                // Only games begun from a fresh start count here; the first game of a nearly
                // solved run does not.
                ganadasDesdeCero += desdeCero;
                desdeCero = true;
                // The old program goes before the new one is built, so two never exist at once.
                p.reset();
                p = std::make_unique<Programa>();
                p->jugar();
                azar.jugarCon(*p);
                ++partidas;
                continue;
            }
            // The current event and its description are named in the failure, so a seed's failing
            // step can be found.
            const QString fallo = roto(p->juego(), calma);
            QVERIFY2(fallo.isEmpty(), qPrintable(QStringLiteral("event %1 (%2): %3").arg(i).arg(que, fallo)));
        }
        const double segundos = cronometro.elapsed() / 1000.0;
        qInfo(
            "%d events in %.1f s (%.0f a second); %d wins, %d of them from a fresh start; %d menu round trips, "
            "%d message boxes, %d story rows played (%d missed), items now: %s",
            eventos, segundos, eventos / std::max(segundos, 0.001), azar.ganadas, ganadasDesdeCero, azar.vueltasAlMenu,
            int(cajas.textos.size()), azar.jugadas, azar.fallidas,
            qPrintable(p->juego().inventario()->items().join(", ")));
        // One sentence from the end, play gets there: so every run crosses the
        // end window and a new start. From a fresh start a win is no demand of
        // random play: the content's check proves the case can be won.
        if (alFinal && eventos >= kEventosPorDefecto)
            QVERIFY2(partidas > 1,
                     qPrintable(QStringLiteral("the nearly solved case still open after %1 events").arg(eventos)));
    }
};

// The offscreen platform warns at every menu round trip: no cap on warnings here.
// Qt Test's time limit per test function grows with the events asked for.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        // Ten ms per event with a floor of 300000 ms, e.g. 100000 events give 1000000 ms; a value
        // already set in the environment is kept.
        const qint64 ms = std::max<qint64>(300000, qint64(eventosPedidos()) * 10);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }
    QApplication app(argc, argv);
    prueba::prepararAplicacion();
    AlAzar t;
    QStringList args = QCoreApplication::arguments();
    // A limit of 0 lifts Qt Test's cap on warnings, as the comment above needs.
    args << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&t, args);
}
#include "tst_al_azar.moc"
