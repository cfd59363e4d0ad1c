// SPDX-License-Identifier: GPL-3.0-or-later
// What a real desktop does to the game: keys held while windows come and go
// act once, as X11 repeats them; a window or box over the game minimised or
// the game asked to close never leaves it locked; and with no screen at all
// the program says so in one Spanish line.
#include "apoyo/plan.h"

#include "analisis/solucion.h"
#include "content/contenido.h"
#include "content/textos.h"
#include "toolkit/escritorio.h"
#include "toolkit/pulsaciones.h"

#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

using namespace prueba;

namespace {

const nucleo::Mundo &mundo() { return contenido::mundo(); }

// Counts the windows and boxes that open modally; any after the first is
// closed at once (the test reports it), so that none waits for ever.
class Modales : public QObject {
public:
    explicit Modales(Programa &p) : p_(p) { qApp->installEventFilter(this); }
    ~Modales() override { qApp->removeEventFilter(this); }
    int abiertas = 0;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (w->isWindow() && w->isModal() && ++abiertas > 1)
            QTimer::singleShot(0, w, [this, w] { cerrar(p_, w); });
        return false;
    }
    // As a player leaves each: OK, Jugar, or the end window put away.
    static void cerrar(Programa &p, QWidget *w) {
        if (auto *caja = qobject_cast<QMessageBox *>(w))
            caja->button(QMessageBox::Ok)->click();
        else if (w == p.menu().ventana())
            p.menu().botonJugar->onClick();
        else
            w->hide();
    }

private:
    Programa &p_;
};

// Qt's bridge to a screen reader while a reader listens: an application
// filter put before the others as the reader starts, it takes each key from
// the platform and hands the program a copy once the reader has seen it (at
// once here), with the key's scan code but no time stamp.
class PuenteDeLector : public QObject {
public:
    PuenteDeLector() { qApp->installEventFilter(this); }
    ~PuenteDeLector() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (!e->spontaneous() || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                        k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(o, &copia);
        return true;
    }
};

QWidget *modalAbierta() {
    QWidget *w = QApplication::activeModalWidget();
    return w && w->isVisible() ? w : nullptr;
}

// A conversation under way, the first one the script starts with no story
// flag waiting: on its screen, by its row's own sentence.
bool empezarCharla(Piloto &j) {
    for (size_t n = 0; n < mundo().pantallas.size(); ++n)
        for (const nucleo::Orden &o : mundo().pantallas[n].ordenes)
            if (o.charla && !o.si) {
                j.partida().situar(j.partida().situacion().en(int(n) + 1));
                decir(j, QString::fromUtf8(o.claves.front()));
                if (j.partida().conversacion().enCurso())
                    return true;
            }
    return false;
}

// What a key may change in the game window.
struct EnElJuego {
    int pantalla, paso;
    QString frase;
    QStringList mensajes;
    bool charla, paseo;
    float left;
    bool operator==(const EnElJuego &) const = default;
};
EnElJuego ver(Piloto &j) {
    return {pantalla(j),
            j.partida().conversacion().paso(),
            j.frase()->caption(),
            j.mensajes()->items(),
            j.partida().conversacion().enCurso(),
            j.reloj(nucleo::Reloj::Paseo).enabled(),
            float(j.detective()->leftTwips())};
}

// The window or box `cual` opened modally over the window it blocks (the
// menu over the game, the keys box, the end window, the Historia box over
// the menu), `dentro` run in its loop; it is closed afterwards if still open.
// Returns the window it blocked.
QWidget *abrirModal(Programa &p, const QString &cual, const std::function<void(QWidget *, QWidget *)> &dentro) {
    Piloto *j = nullptr;
    QWidget *debajo = nullptr;
    if (cual == "Historia") {
        p.menu().show();
        debajo = p.menu().ventana();
    } else {
        j = &p.jugar();
        debajo = j->ventana();
    }
    dentroDelModal([&p, &dentro, debajo] {
        if (QWidget *modal = modalAbierta())
            dentro(modal, debajo);
        if (QWidget *modal = modalAbierta())
            Modales::cerrar(p, modal);  // never left waiting
    });
    if (cual == "Historia")
        p.menu().contarHistoria();
    else if (cual == "menu")
        j->abrirMenu();
    else if (cual == "F1")
        j->mostrarTeclas();
    else
        p.entorno.mostrarModal(p.finDelJuego().ventana());
    return debajo;
}

}  // namespace

class Escritorio : public QObject {
    Q_OBJECT

private slots:
    // Each key held for a second and more, the server repeating it, where it
    // opens a window or a box or takes a conversation on: it acts once, as a
    // tap does, and nothing in the window it opened acts on the repeats.
    void teclaSostenida_data() {
        QTest::addColumn<QString>("donde");
        QTest::addColumn<int>("tecla");
        const std::pair<const char *, int> intro[] = {
            {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (const char *donde : {"end window", "Historia", "conversation step"})
            for (const auto &[nombre, t] : intro)
                QTest::addRow("%s, %s", donde, nombre) << QString(donde) << t;
        QTest::newRow("menu over the game, Escape") << "menu" << int(Qt::Key_Escape);
        QTest::newRow("menu over the game, Enter on Jugar") << "Jugar" << int(Qt::Key_Return);
        QTest::newRow("menu over the game, Space on Jugar") << "Jugar" << int(Qt::Key_Space);
        QTest::newRow("game, F3") << "hint" << int(Qt::Key_F3);
    }
    void teclaSostenida() {
        QFETCH(QString, donde);
        QFETCH(int, tecla);
        // What one tap of F3 gives, in a game of its own.
        EnElJuego unaVez{};
        if (donde == "hint") {
            Programa otro;
            TecladoX11 toque(otro);
            Piloto &j = otro.jugar();
            toque.bajar(tecla);
            toque.soltar(tecla);
            unaVez = ver(j);
        }
        Programa p;
        TecladoX11 x(p);
        Modales modales(p);
        // The rest of the hold, once the key is down; where the press opens a
        // window, inside its loop.
        bool sostenida = false;
        QString abiertaAlSoltar;  // what shows modally once the key is up
        auto queAbierta = [&p] {
            QWidget *w = modalAbierta();
            return !w                               ? QString()
                   : qobject_cast<QMessageBox *>(w) ? QStringLiteral("box")
                   : w == p.finDelJuego().ventana() ? QStringLiteral("end window")
                                                    : QStringLiteral("another window");
        };
        auto resto = [&] {
            if (std::exchange(sostenida, true))
                return;
            x.repetir(tecla);
            x.soltar(tecla);
            abiertaAlSoltar = queAbierta();
        };

        if (donde == "end window") {
            // The solver's plan to its last action; that one wins with the key.
            Piloto &j = p.jugar();
            const std::vector<analisis::Accion> plan = analisis::Solucion(mundo()).plan();
            QVERIFY(!plan.empty() && plan.back().gana);
            const bool conTeclas = tecla != Qt::Key_Space;
            Reproductor yo(p, j, conTeclas ? Reproductor::Manos::Teclado : Reproductor::Manos::Raton);
            for (size_t k = 0; k + 1 < plan.size() && !QTest::currentTestFailed(); ++k)
                yo.hacer(plan[k]);
            if (conTeclas)
                yo.teclaQueGana = [&] { x.bajar(tecla); };  // Enter on the last thing
            else
                yo.antesDeCadaAccion = [&](const analisis::Accion &) { x.bajar(tecla); };  // Space held, then the click
            yo.enElFin = resto;
            yo.hacer(plan.back());
            QCOMPARE(abiertaAlSoltar, QString("end window"));
            QVERIFY(!p.terminada);
            QCOMPARE(modales.abiertas, 1);
        } else if (donde == "Historia") {
            // The box opens as Enter goes down, or as Space comes up.
            const Menu menu = p.menu();
            menu.show();
            menu.ventana()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(menu.ventana()));
            menu.botonHistoria->setFocus();
            int antesDeSoltar = -1;
            dentroDelModal([&] {
                if (!sostenida) {
                    antesDeSoltar = modales.abiertas;
                    resto();
                } else {
                    abiertaAlSoltar = queAbierta();
                }
                if (QWidget *w = modalAbierta())
                    Modales::cerrar(p, w);
            });
            x.bajar(tecla);
            if (!sostenida) {
                x.repetir(tecla);
                antesDeSoltar = modales.abiertas;
                sostenida = true;
                x.soltar(tecla);
            }
            procesar();
            QCOMPARE(antesDeSoltar, tecla == Qt::Key_Space ? 0 : 1);
            QCOMPARE(modales.abiertas, 1);
            QCOMPARE(abiertaAlSoltar, QString("box"));
        } else if (donde == "conversation step") {
            Piloto &j = p.jugar();
            QVERIFY(empezarCharla(j));
            const int paso = j.partida().conversacion().paso();
            x.bajar(tecla);
            resto();
            QCOMPARE(j.partida().conversacion().paso(), paso + 1);
            QCOMPARE(modales.abiertas, 0);
        } else if (donde == "menu" || donde == "Jugar") {
            // Escape in the game opens the menu over it; Enter or Space on
            // Jugar there goes back to the game, which must not hear the key
            // (Enter there would walk to the thing with the focus).
            Piloto &j = p.jugar();
            j.enfocarCosa(0);
            const EnElJuego antes = ver(j);
            bool menuAlSoltar = false;
            dentroDelModal([&] {
                if (donde == "Jugar") {
                    QVERIFY(QTest::qWaitForWindowActive(p.menu().ventana()));
                    p.menu().botonJugar->setFocus();
                    x.bajar(tecla);
                }
                resto();
                menuAlSoltar = p.menu().isVisible();
                if (p.menu().isVisible())
                    p.menu().jugar();
            });
            if (donde == "menu")
                x.bajar(tecla);
            else
                j.abrirMenu();
            QVERIFY(sostenida);
            QCOMPARE(modales.abiertas, 1);
            QCOMPARE(menuAlSoltar, donde == "menu");
            QVERIFY(j.ventana()->isVisible());
            QVERIFY(ver(j) == antes);
        } else {
            // A hint held gives what one tap gives.
            Piloto &j = p.jugar();
            const EnElJuego antes = ver(j);
            x.bajar(tecla);
            resto();
            QVERIFY(!(ver(j) == antes));
            QVERIFY(ver(j) == unaVez);
        }
    }

    // A screen reader that starts listening during a game: each key still
    // acts once. Tab from the inventory to the answers, and Tab again to the
    // first thing, heard with its place; Enter held in a conversation takes
    // one step.
    void conUnLectorEscuchando() {
        Programa p;
        Piloto &j = p.jugar();
        procesar();
        TecladoX11 x(p);
        PuenteDeLector puente;
        QStringList oido;
        j.oir([&](const Escuchado &a) { oido << a.texto; });
        auto toque = [&](int t) {
            x.bajar(t);
            procesar();
            x.soltar(t);
            procesar();
            p.tiempo.avanzar(2 * tk::kEsperaDeSoltar);
        };
        QCOMPARE(QApplication::focusWidget(), j.inventario());
        toque(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j.mensajes());
        toque(Qt::Key_Tab);
        QCOMPARE(j.cosaEnFoco(), 0);
        const std::vector<nucleo::CosaEnEscena> &cosas = j.partida().cosas();
        QVERIFY(oido.contains(QStringLiteral("%1, 1 de %2").arg(cosas[0].nombre).arg(cosas.size())));
        j.oir(nullptr);
        QVERIFY(empezarCharla(j));
        const int paso = j.partida().conversacion().paso();
        x.bajar(Qt::Key_Return);
        x.repetir(Qt::Key_Return);
        x.soltar(Qt::Key_Return);
        procesar();
        QCOMPARE(j.partida().conversacion().paso(), paso + 1);
    }

    // Held on purpose where holding means something: Space shows the names
    // all through the server's repeats, until it is let go.
    void espacioSostenido() {
        Programa p;
        Piloto &j = p.jugar();
        TecladoX11 x(p);
        x.bajar(Qt::Key_Space);
        const size_t nombres = j.partida().nombres().size();
        QVERIFY(nombres > 0);
        for (int i = 0; i < 5; ++i) {
            x.repetir(Qt::Key_Space, 1);
            QCOMPARE(j.partida().nombres().size(), nombres);
        }
        x.soltar(Qt::Key_Space);
        QVERIFY(j.partida().nombres().empty());
    }

    // A window or box that blocks the others, minimised, takes them along;
    // one of them brought back (from the taskbar) brings it back too.
    void modalMinimizada_data() {
        QTest::addColumn<QString>("cual");
        QTest::newRow("menu over the game") << "menu";
        QTest::newRow("keys box over the game") << "F1";
        QTest::newRow("end window over the game") << "end";
        QTest::newRow("Historia box over the menu") << "Historia";
    }
    void modalMinimizada() {
        QFETCH(QString, cual);
        Programa p;
        bool llevadas = false, devuelta = false, aunModal = false;
        QWidget *debajo = abrirModal(p, cual, [&](QWidget *modal, QWidget *bloqueada) {
            modal->showMinimized();
            procesar();
            llevadas = bloqueada->isMinimized();
            bloqueada->showNormal();
            procesar();
            devuelta = modal->isVisible() && !modal->isMinimized();
            aunModal = QApplication::activeModalWidget() == modal;
        });
        QVERIFY(llevadas);
        QVERIFY(devuelta);
        QVERIFY(aunModal);
        QVERIFY(!debajo->isMinimized());
        QVERIFY(!p.terminada);
    }

    // The desktop asks the window under a box to close (its close button,
    // Alt+F4): the box goes first, then the window, which ends the program.
    void cierreBajoUnaCaja_data() { modalMinimizada_data(); }
    void cierreBajoUnaCaja() {
        QFETCH(QString, cual);
        Programa p;
        bool abierta = false, cerrada = false;
        QWidget *debajo = abrirModal(p, cual, [&](QWidget *modal, QWidget *bloqueada) {
            abierta = true;
            p.entorno.pedirCierre(bloqueada);
            procesar();
            cerrada = !modal->isVisible();
        });
        QVERIFY(abierta);
        QVERIFY(cerrada);
        QVERIFY(p.terminada);
        QVERIFY(!debajo->isVisible());
    }

    // The real program with no screen to show on: one Spanish line on
    // standard error and status 1, before Qt would abort.
    void sinPantalla_data() {
        QTest::addColumn<QString>("plataforma");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::newRow("DISPLAY unset") << "xcb" << QString() << QString();
        QTest::newRow("DISPLAY garbage") << "xcb"
                                         << "basura" << QString();
        QTest::newRow("no X server there") << "xcb"
                                           << ":4711" << QString();
        QTest::newRow("Wayland with no compositor") << "wayland" << QString() << "wayland-4711";
        QTest::newRow("nothing set") << QString() << QString() << QString();
    }
    void sinPantalla() {
        QFETCH(QString, plataforma);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QTemporaryDir tmp;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
            entorno.remove(QString::fromLatin1(v));
        entorno.insert("XDG_RUNTIME_DIR", tmp.path());
        for (const auto &[v, valor] : {std::pair{"QT_QPA_PLATFORM", plataforma}, std::pair{"DISPLAY", display},
                                       std::pair{"WAYLAND_DISPLAY", wayland}})
            if (!valor.isEmpty())
                entorno.insert(QString::fromLatin1(v), valor);
        QProcess juego;
        juego.setProcessEnvironment(entorno);
        juego.start(QStringLiteral(TELMURCIO_BINARIO), {});
        QVERIFY(juego.waitForFinished(60000));
        QCOMPARE(juego.exitStatus(), QProcess::NormalExit);
        QCOMPARE(juego.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(juego.readAllStandardError()), QString::fromUtf8(contenido::sinPantalla) + "\n");
        QCOMPARE(juego.readAllStandardOutput(), QByteArray());
    }
};

TELMURCIO_TEST_MAIN(Escritorio)
#include "tst_escritorio.moc"
