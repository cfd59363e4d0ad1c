// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random player events with a fixed seed; after each one
// the promises of the game must still hold. A share of the events follows the
// command script, so the story gets played to its end, again and again.
// TELMURCIO_EVENTOS sets how many events each seed plays.
#include "apoyo/apoyo.h"
#include "content/contenido.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>

using namespace prueba;
using nucleo::Mando;

namespace {

constexpr int kEventosPorDefecto = 30000;
// Longest walk at the slowest step: about 8000 twips at 5 twips a 16 ms tick.
constexpr int kCalmaMs = 30000;
constexpr int kEventosEntreCalmas = 500;

// TELMURCIO_EVENTOS, or the default; 0 when the value is not a positive integer.
int eventosPedidos() {
    if (!qEnvironmentVariableIsSet("TELMURCIO_EVENTOS"))
        return kEventosPorDefecto;
    bool ok = false;
    const int n = qEnvironmentVariable("TELMURCIO_EVENTOS").trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// A row of the script changes the game when it does more than write its lines.
bool cambiaElJuego(const nucleo::Orden &o) {
    return o.efecto != nucleo::Efecto::Ninguno || o.marca || o.quitar || o.dar;
}

// A key of the script as clicks: the row of its verb and the names of its things.
struct Jugada {
    int verbo = -1;
    QStringList nombres;  // upper case, as in the key
};

Jugada partir(const QString &clave) {
    Jugada r;
    const std::vector<nucleo::Verbo> &verbos = mundo().verbos;
    qsizetype largo = 0;
    for (size_t i = 0; i < verbos.size(); ++i) {
        const QString pre = QString::fromUtf8(verbos[i].prefijo).toUpper();
        if (!clave.startsWith(pre) || pre.size() <= largo)
            continue;
        largo = pre.size();
        r.verbo = int(i);
        const QString resto = clave.mid(pre.size());
        const qsizetype con = resto.indexOf(QLatin1String(" CON "));
        if (verbos[i].cosas > 1 && con > 0)
            r.nombres = {resto.left(con), resto.mid(con + 5)};
        else
            r.nombres = {resto};
    }
    return r;
}

QString mayusculas(const char *nombre) { return QString::fromUtf8(nombre).toUpper(); }

class Azaroso {
public:
    explicit Azaroso(uint32_t semilla) : rng_(semilla) {
        // Modal windows opened by an event get their own random handling.
        vigia_.setInterval(2);
        QObject::connect(&vigia_, &QTimer::timeout, [this] { atenderModal(); });
        vigia_.start();
    }

    void jugarCon(Partida &p) {
        p_ = &p;
        j_ = &p.juego();
    }

    int n(int hasta) { return std::uniform_int_distribution<int>(0, hasta - 1)(rng_); }

    QPoint puntoEn(QWidget *w) { return {n(w->width()), n(w->height())}; }

    // One random event of a player; returns what it was.
    QString evento() {
        Juego &j = *j_;
        switch (n(16)) {
        case 0:
        case 1: {
            const QPoint p = puntoEn(&j);
            const bool derecho = n(6) == 0;
            clic(&j, p, derecho ? Qt::RightButton : Qt::LeftButton);
            return QStringLiteral("%1 click at (%2,%3) of the window")
                .arg(derecho ? "right" : "left").arg(p.x()).arg(p.y());
        }
        case 2: {
            const QPoint p = j.Image1->geometry().topLeft() + puntoEn(j.Image1);
            clic(&j, p);
            return QStringLiteral("click at (%1,%2) in the scene").arg(p.x()).arg(p.y());
        }
        case 3:
            return cosa();
        case 4: {
            const QPoint p = puntoEn(&j);
            mover(&j, p);
            return QStringLiteral("move to (%1,%2)").arg(p.x()).arg(p.y());
        }
        case 5:
            return verbo();
        case 6:
            return objeto();
        case 7: {
            const bool adelante = n(2), esperar = n(2);
            clic(adelante ? j.Image2 : j.Image4);
            QString que = adelante ? QStringLiteral("right arrow") : QStringLiteral("left arrow");
            if (!esperar)
                return que;
            // A patient player: time goes by till the walk is over.
            const tk::Temporizador &t = adelante ? *j.TimerBotonDelante : *j.TimerBotonDetras;
            const int antes = j.pantalla;
            int tics = 0;
            for (; tics < 2000 && t.enabled() && j.pantalla == antes; ++tics)
                p_->reloj.avanzar(tk::Temporizador::kPeriodoRapido);
            return que + QStringLiteral(", then %1 ticks").arg(tics);
        }
        case 8: {
            const bool seguir = n(4);
            clic(seguir ? j.Sconversacion : j.ElMenu);
            return seguir ? QStringLiteral("continue button") : QStringLiteral("menu button (%1)").arg(enElMenu_);
        }
        case 9: {
            const bool enObjetos = n(2), abajo = n(2);
            tk::Lista *l = enObjetos ? j.objetos : j.resultado;
            l->setFocus();
            QTest::keyClick(l, abajo ? Qt::Key_Down : Qt::Key_Up);
            return QStringLiteral("%1 in the %2 list").arg(abajo ? "Down" : "Up", enObjetos ? "item" : "answer");
        }
        case 10:
            return verbo() + ", " + objeto() + ", " + cosa();
        case 11:
        case 12:
        case 13:
            return historia();
        default: {
            const int ms = 1 + n(400);
            p_->reloj.avanzar(ms);
            return QStringLiteral("wait %1 ms").arg(ms);
        }
        }
    }

    int vueltasAlMenu = 0, ganadas = 0, fallidas = 0, jugadas = 0;

private:
    QString verbo() {
        const Verbo &v = kVerbos[n(8)];
        clic(j_->*v.boton);
        return QStringLiteral("verb %1").arg(QString::fromUtf8(v.prefijo).trimmed());
    }

    QString objeto() {
        tk::Lista *l = j_->objetos;
        if (l->count() == 0)
            return QStringLiteral("no item");
        QListWidgetItem *item = l->item(n(l->count()));
        clicEnObjeto(item);
        return QStringLiteral("item %1").arg(item->text());
    }

    void clicEnObjeto(QListWidgetItem *item) {
        j_->objetos->scrollToItem(item);
        clic(j_, j_->objetos->viewport()->mapTo(j_, j_->objetos->visualItemRect(item).center()));
    }

    std::vector<const senalar::Cosa *> cosasAqui() {
        std::vector<const senalar::Cosa *> aqui;
        for (const senalar::Cosa &c : senalar::cosas)
            if (c.pantalla == j_->pantalla)
                aqui.push_back(&c);
        return aqui;
    }

    // A thing of this screen, at its centre, where the story moves on.
    QString cosa() {
        const auto aqui = cosasAqui();
        const senalar::Cosa &c = *aqui[size_t(n(int(aqui.size())))];
        clicEnEscena(*j_, (c.x1 + std::min(c.x2, 9075.0f)) / 2, (c.y1 + c.y2) / 2);
        return QStringLiteral("thing %1").arg(QString::fromUtf8(c.nombre));
    }

    // A point of the control's box (window twips) where the control itself
    // takes the click: the detective or the pointer label may lie over it.
    std::optional<QPoint> puntoLibre(QWidget *control, float x1, float x2, float y1, float y2) {
        for (int k = 0; k < 25; ++k) {
            const float fx = k == 0 ? 0.5f : (k % 5 + 0.5f) / 5, fy = k == 0 ? 0.5f : (k / 5 + 0.5f) / 5;
            const QPoint p = pixeles(x1 + (x2 - x1) * fx, y1 + (y2 - y1) * fy);
            if (j_->childAt(p) == control)
                return p;
        }
        return std::nullopt;
    }

    // Clicks the thing or item of that name; false when it cannot be hit now.
    bool nombrar(const QString &nombre) {
        Juego &j = *j_;
        std::vector<std::function<bool()>> formas;
        for (int i = 0; i < j.objetos->count(); ++i)
            if (j.objetos->itemText(i).toUpper() == nombre)
                formas.push_back([this, i] {
                    clicEnObjeto(j_->objetos->item(i));
                    return true;
                });
        if (nombre == QLatin1String("MUERTO") && j.Muerto->visible())
            formas.push_back([this] {
                tk::Imagen *m = j_->Muerto;
                const auto p = puntoLibre(m, m->left(), m->left() + m->width(), m->top(), m->top() + m->height());
                if (p)
                    clic(j_, *p);
                return p.has_value();
            });
        for (const senalar::Cosa *c : cosasAqui())
            if (QString::fromUtf8(c->nombre).toUpper() == nombre)
                formas.push_back([this, c] {
                    const float x0 = j_->Image1->left(), y0 = j_->Image1->top();
                    const auto p = puntoLibre(j_->Image1, x0 + c->x1, x0 + std::min(c->x2, 9075.0f), y0 + c->y1,
                                              y0 + c->y2);
                    if (p)
                        clic(j_, *p);
                    return p.has_value();
                });
        return !formas.empty() && formas[size_t(n(int(formas.size())))]();
    }

    bool alAlcance(const QString &nombre) {
        if (nombre == QLatin1String("MUERTO") && j_->Muerto->visible())
            return true;
        for (const QString &o : j_->objetos->items())
            if (o.toUpper() == nombre)
                return true;
        for (const senalar::Cosa *c : cosasAqui())
            if (QString::fromUtf8(c->nombre).toUpper() == nombre)
                return true;
        return false;
    }

    // A row of the command script that can be played here and now, played as
    // clicks; a conversation under way is followed to its end instead.
    QString historia() {
        Juego &j = *j_;
        if (j.Sconversacion->visible()) {
            int k = 0;
            for (; k < 40 && j.Sconversacion->visible() && !p_->terminada; ++k)
                clic(j.Sconversacion);
            return QStringLiteral("story: %1 continue clicks").arg(k);
        }
        std::vector<std::pair<QString, Jugada>> filas;
        std::vector<int> pesos;
        auto mirar = [&](const std::vector<guion::Orden> &ordenes) {
            for (const guion::Orden &o : ordenes) {
                if (!cumple(j, o.condicion))
                    continue;
                for (const char *c : o.claves) {
                    const QString clave = QString::fromUtf8(c);
                    Jugada jug = partir(clave);
                    if (!jug.verbo || !std::all_of(jug.nombres.begin(), jug.nombres.end(),
                                                   [&](const QString &x) { return alAlcance(x); }))
                        continue;
                    filas.emplace_back(clave, jug);
                    // Rows that change the game come up more often than remarks.
                    pesos.push_back(o.efecto == guion::Efecto::Ninguno ? 1 : 4);
                }
            }
        };
        mirar(guion::globales);
        if (j.pantalla >= 1 && j.pantalla <= 11)
            mirar(guion::porPantalla[size_t(j.pantalla)]);
        if (filas.empty())
            return QStringLiteral("story: nothing to do here");
        std::discrete_distribution<size_t> d(pesos.begin(), pesos.end());
        const auto &[clave, jug] = filas[d(rng_)];
        ++jugadas;
        clic(j.*jug.verbo->boton);
        for (const QString &nombre : jug.nombres)
            if (p_->terminada || !nombrar(nombre)) {
                ++fallidas;
                return QStringLiteral("story: %1 (missed %2)").arg(clave, nombre);
            }
        return QStringLiteral("story: %1").arg(clave);
    }

    void atenderModal() {
        if (!p_)
            return;
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || qobject_cast<QMessageBox *>(m))
            return;  // message boxes: the CierraCajas of the test
        if (m == &p_->app->yasta()) {
            ++ganadas;
            clic(p_->app->yasta().Command1);
            return;
        }
        Primero &menu = p_->menu();
        if (m != &menu)
            return;
        ++vueltasAlMenu;
        // A few things on the menu, then back to the game.
        QStringList hecho;
        for (int k = n(6); k > 0 && menu.isVisible(); --k) {
            switch (n(5)) {
            case 0: clic(menu.Command4); hecho << "+"; break;
            case 1: clic(menu.Command5); hecho << "-"; break;
            case 2: clic(menu.ProtaOff); hecho << "Off"; break;
            case 3: clic(menu.ProtaOn); hecho << "On"; break;
            default: {
                const int ms = 1 + n(200);
                p_->reloj.avanzar(ms);
                hecho << QStringLiteral("wait %1 ms").arg(ms);
                break;
            }
            }
        }
        clic(menu.Command1);
        enElMenu_ = hecho.isEmpty() ? QStringLiteral("straight back") : hecho.join(", ") + ", back";
    }

    Partida *p_ = nullptr;
    Juego *j_ = nullptr;
    std::mt19937 rng_;
    QTimer vigia_;
    QString enElMenu_;
};

// One promise of the game: empty when it holds, else what is wrong.
struct Comprobacion {
    const char *nombre;
    bool trasCalma;  // only after a quiet spell
    std::function<QString(Juego &)> falla;
};

bool esControlDeConversacion(const QString &frase) {
    for (const charlas::Guion *g : {&charlas::negro, &charlas::miguel, &charlas::jefe, &charlas::cornudo})
        if (frase == QString::fromUtf8(g->clave))
            return true;
    return false;
}

// An arrow walk may stay on only where its screen has no exit that way: it moves nothing.
QString caminando(Juego &j) {
    if (j.Timer1->enabled())
        return QStringLiteral("click walk on, Left %1, Destino %2").arg(j.Image3->left()).arg(j.Destino);
    if (j.TimerAndando->enabled() || j.AndandoAtras->enabled())
        return QStringLiteral("walking frames still changing");
    if (j.TimerBotonDelante->enabled() && viajes::salida(j.pantalla, true))
        return QStringLiteral("right arrow walk on, Left %1").arg(j.Image3->left());
    if (j.TimerBotonDetras->enabled() && viajes::salida(j.pantalla, false))
        return QStringLiteral("left arrow walk on, Left %1").arg(j.Image3->left());
    return {};
}

const std::vector<Comprobacion> kComprobaciones = {
    {"screen in range", false,
     [](Juego &j) { return j.pantalla < 1 || j.pantalla > 11 ? QStringLiteral("screen %1").arg(j.pantalla) : QString(); }},
    {"detective inside the walking bounds", false,
     [](Juego &j) {
         const caminar::Limites &lim = caminar::limites[j.pantalla];
         return j.Image3->left() < lim.izquierda || j.Image3->left() > lim.derecha
                    ? QStringLiteral("Left %1 on screen %2").arg(j.Image3->left()).arg(j.pantalla)
                    : QString();
     }},
    {"background matches the screen", false,
     [](Juego &j) {
         return j.Image1->picture().cacheKey() != j.Fondo(j.pantalla)->picture().cacheKey()
                    ? QStringLiteral("screen %1 shows another picture").arg(j.pantalla)
                    : QString();
     }},
    {"corpse only in the bar", false,
     [](Juego &j) {
         return j.Muerto->visible() && j.pantalla != 3 ? QStringLiteral("corpse on screen %1").arg(j.pantalla)
                                                       : QString();
     }},
    {"no item held twice", false,
     [](Juego &j) {
         QStringList vistos;
         for (const QString &o : j.objetos->items()) {
             if (vistos.contains(o, Qt::CaseInsensitive))
                 return QStringLiteral("%1 held twice").arg(o);
             vistos << o;
         }
         return QString();
     }},
    {"badge never lost", false,
     [](Juego &j) {
         return j.objetos->items().contains(QStringLiteral("Placa"))
                    ? QString()
                    : QStringLiteral("items: %1").arg(j.objetos->items().join(", "));
     }},
    {"things still to name", false,
     [](Juego &j) { return j.Faltan < -1 || j.Faltan > 2 ? QStringLiteral("Faltan %1").arg(j.Faltan) : QString(); }},
    {"sentence starts with a verb", false,
     [](Juego &j) {
         const QString f = j.acciones->caption();
         if (f.isEmpty())
             return QString();
         for (const Verbo &v : kVerbos)
             if (f.startsWith(QString::fromUtf8(v.prefijo)))
                 return QString();
         return QStringLiteral("\"%1\"").arg(f);
     }},
    {"one arrow walk at a time", false,
     [](Juego &j) {
         return j.TimerBotonDelante->enabled() && j.TimerBotonDetras->enabled() ? QStringLiteral("both on")
                                                                                 : QString();
     }},
    {"loading panel only during an arrow walk", false,
     [](Juego &j) {
         return j.Cargando->visible() && !j.TimerBotonDelante->enabled() && !j.TimerBotonDetras->enabled()
                    ? QStringLiteral("panel left on screen")
                    : QString();
     }},
    {"controls give way only to a conversation", false,
     [](Juego &j) {
         const bool charla = j.Sconversacion->visible();
         for (tk::Imagen *w : {j.Mirar, j.Hablar, j.Usar, j.Coger, j.BuscarPruebas, j.Detener, j.Mentir, j.Erutar,
                               j.ElMenu})
             if (w->isHidden() != charla)
                 return QStringLiteral("%1 %2 a conversation")
                     .arg(w->objectName(), charla ? "shown during" : "hidden outside");
         if (charla && (j.Image2->visible() || j.Image4->visible()))
             return QStringLiteral("an arrow shown during a conversation");
         return QString();
     }},
    {"a conversation runs with its own sentence", false,
     [](Juego &j) {
         return j.Sconversacion->visible() && !esControlDeConversacion(j.acciones->caption())
                    ? QStringLiteral("sentence \"%1\"").arg(j.acciones->caption())
                    : QString();
     }},
    {"conversation state reset outside one", false,
     [](Juego &j) {
         if (j.Sconversacion->visible())
             return QString();
         if (j.Linea != 1)
             return QStringLiteral("Linea %1").arg(j.Linea);
         if (j.resultado->foreColor() != QColor(255, 255, 255))
             return QStringLiteral("red text");
         return QString();
     }},
    {"no modal window left open", false,
     [](Juego &j) {
         if (QWidget *m = QApplication::activeModalWidget())
             return QStringLiteral("%1 \"%2\" is modal").arg(m->metaObject()->className(), m->windowTitle());
         if (!j.isVisible())
             return QStringLiteral("the game window is hidden");
         for (QWidget *w : QApplication::topLevelWidgets())
             if (w != &j && w->isVisible())
                 return QStringLiteral("%1 \"%2\" still shown").arg(w->metaObject()->className(), w->windowTitle());
         return QString();
     }},
    {"walks always end", true, caminando},
};

// The first broken promise, as "name: detail"; empty when all hold.
QString roto(Juego &j, bool trasCalma) {
    for (const Comprobacion &c : kComprobaciones) {
        if (c.trasCalma && !trasCalma)
            continue;
        const QString detalle = c.falla(j);
        if (!detalle.isEmpty())
            return QStringLiteral("%1: %2").arg(QString::fromUtf8(c.nombre), detalle);
    }
    return {};
}

// The case nearly solved: one sentence from the end.
void casiResuelto(Juego &j) {
    for (const char *o : {"Pistola", "Papel", "Sangre de Jim", "Papel y sangre", "Hiper Calienta Burras"})
        j.AnadirObjeto(QString::fromUtf8(o));
    j.CogerAlgodon = j.HabladoJefe = j.HabladoCornudo = -1;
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

        CierraCajas cajas;
        Azaroso azar(semilla);
        auto p = std::make_unique<Partida>();
        if (alFinal)
            casiResuelto(p->jugar());
        else
            p->jugar();
        azar.jugarCon(*p);
        int partidas = 1, ganadasDesdeCero = 0;
        bool desdeCero = !alFinal;
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < eventos; ++i) {
            QString que = azar.evento();
            bool calma = false;
            if (!p->terminada && ((i + 1) % kEventosEntreCalmas == 0 || i + 1 == eventos)) {
                p->reloj.avanzar(kCalmaMs);
                que += QStringLiteral(", then a quiet spell");
                calma = true;
            }
            if (p->terminada) {
                // "Fin" ends the program: a new start, and play goes on.
                QVERIFY2(azar.ganadas == partidas,
                         qPrintable(QStringLiteral("event %1 (%2): the program ended without a win").arg(i).arg(que)));
                ganadasDesdeCero += desdeCero;
                desdeCero = true;
                p.reset();
                p = std::make_unique<Partida>();
                p->jugar();
                azar.jugarCon(*p);
                ++partidas;
                continue;
            }
            const QString fallo = roto(p->juego(), calma);
            QVERIFY2(fallo.isEmpty(), qPrintable(QStringLiteral("event %1 (%2): %3").arg(i).arg(que, fallo)));
        }
        const double segundos = reloj.elapsed() / 1000.0;
        qInfo("%d events in %.1f s (%.0f a second), %d wins (%d from a fresh start), %d menu round trips, "
              "%d message boxes, %d story rows played (%d missed), items now: %s",
              eventos, segundos, eventos / std::max(segundos, 0.001), azar.ganadas, ganadasDesdeCero,
              azar.vueltasAlMenu, int(cajas.textos.size()), azar.jugadas, azar.fallidas,
              qPrintable(p->juego().objetos->items().join(", ")));
        if (eventos >= kEventosPorDefecto)
            QVERIFY2(ganadasDesdeCero >= 1,
                     qPrintable(QStringLiteral("no win from a fresh start in %1 events").arg(eventos)));
    }
};

// The offscreen platform warns at every menu round trip: no cap on warnings here.
// Qt Test's time limit per test function grows with the events asked for.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 ms = std::max<qint64>(300000, qint64(eventosPedidos()) * 10);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }
    QApplication app(argc, argv);
    prueba::prepararAplicacion();
    AlAzar t;
    QStringList args = QCoreApplication::arguments();
    args << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&t, args);
}
#include "tst_al_azar.moc"
