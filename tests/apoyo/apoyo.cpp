// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "assets/construir.h"
#include "assets/dibujos.h"
#include "core/clave.h"
#include "toolkit/programa.h"
#include "toolkit/pulsaciones.h"
#include "windows/accesibles.h"
#include "windows/aplicacion.h"
#include "windows/arranque.h"
#include "windows/juego.h"

#include <QtTest/qtestspontaneevent.h>
#include <xcb/xproto.h>
#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <tuple>

using namespace interfaz;

namespace prueba {

void prepararAplicacion() { dibujos::prepararFuentes(); }

void prepararComoElJuego() { prepararPrograma(); }

void oirEventosAccesibles(QWidget *ventana, std::function<void(QAccessibleEvent *)> oyente) {
    dynamic_cast<tk::Ventana &>(*ventana->window()).entorno().oirEventosAccesibles(std::move(oyente));
}

Programa::Programa() {
    entorno.alTerminar([this] { terminada = true; });
    app = std::make_unique<Aplicacion>(entorno);
}

Programa::Programa(const nucleo::Mundo &mundo) {
    entorno.alTerminar([this] { terminada = true; });
    app = std::make_unique<Aplicacion>(entorno, mundo, dibujos::ruta);
}

// The pilot is built over the application's game and picture store, so it is released before the
// application that owns them.
Programa::~Programa() {
    piloto.reset();
    app.reset();
}

Menu Programa::menu() { return Menu(app->primero()); }

FinDelJuego Programa::finDelJuego() { return FinDelJuego(app->yasta()); }

bool Programa::hayJuego() const { return app->hayJuego(); }

nucleo::Ajustes &Programa::ajustes() { return app->ajustes(); }

dibujos::Almacen &Programa::dibujos() { return app->dibujos(); }

// The pilot is made on the first call only; every later call returns the same one until the
// program is destroyed.
Piloto &Programa::juego() {
    if (!piloto)
        piloto = std::make_unique<Piloto>(app->juego(), app->dibujos());
    return *piloto;
}

// Goes through the menu's play button rather than starting the game directly. A window that never
// gets exposed only logs a warning, and the pilot is still returned after pending events are
// processed.
Piloto &Programa::jugar() {
    const Menu m = menu();
    m.show();
    m.jugar();
    Piloto &j = juego();
    if (!QTest::qWaitForWindowExposed(j.ventana()))
        qWarning("game window not exposed");
    procesar();
    return j;
}

void clic(QWidget *ventana, QPoint p, Qt::MouseButton b) { QTest::mouseClick(ventana->windowHandle(), b, {}, p); }

void mover(QWidget *ventana, QPoint p) { QTest::mouseMove(ventana->windowHandle(), p); }

// Clicks at the control's centre, mapped into its top-level window, because the other overload
// sends the click to the window handle in window coordinates.
void clic(QWidget *control) {
    QWidget *v = control->window();
    clic(v, control->mapTo(v, control->rect().center()));
}

void clicEnEscena(Piloto &j, nucleo::TwipsEscena x, nucleo::TwipsEscena y) {
    clic(j.ventana(), j.escena()->mapTo(j.ventana(), pixeles(x, y)));
}

void moverEnEscena(Piloto &j, nucleo::TwipsEscena x, nucleo::TwipsEscena y) {
    mover(j.ventana(), j.escena()->mapTo(j.ventana(), pixeles(x, y)));
}

// Returns whether some window had the keyboard; with none, no key is sent and the caller gets
// false.
bool tecla(int t, Qt::KeyboardModifiers m) {
    QWindow *w = QGuiApplication::focusWindow();
    if (w)
        QTest::keyClick(w, Qt::Key(t), m);
    return w;
}

bool pulsarTecla(int t, Qt::KeyboardModifiers m) {
    QWindow *w = QGuiApplication::focusWindow();
    if (w)
        QTest::keyPress(w, Qt::Key(t), m);
    return w;
}

bool soltarTecla(int t, Qt::KeyboardModifiers m) {
    QWindow *w = QGuiApplication::focusWindow();
    if (w)
        QTest::keyRelease(w, Qt::Key(t), m);
    return w;
}

// Builds key events with their X11 keycode and text, as a real keyboard would deliver them. Only
// the keys in the table can be sent; any other key fails the test here.
void TecladoX11::enviar(QEvent::Type tipo, int tecla) {
    struct Fisica {
        int tecla;
        quint32 codigo;  // evdev's keycodes, as X11 numbers them
        const char *texto;
    };
    static const Fisica teclas[] = {{Qt::Key_Return, 36, "\r"},  {Qt::Key_Enter, 104, "\r"}, {Qt::Key_Space, 65, " "},
                                    {Qt::Key_Escape, 9, "\x1b"}, {Qt::Key_F1, 67, ""},       {Qt::Key_F3, 69, ""},
                                    {Qt::Key_Tab, 23, "\t"}};
    const Fisica *f = std::find_if(std::begin(teclas), std::end(teclas), [tecla](auto &x) { return x.tecla == tecla; });
    QVERIFY(f != std::end(teclas));
    QWindow *w = QGuiApplication::focusWindow();
    QVERIFY2(w, "no window has the keyboard");
    // Enter is the keypad key, so it carries the keypad modifier that Return lacks.
    const Qt::KeyboardModifiers m = tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const QString texto = QString::fromLatin1(f->texto);
    if (tipo == QEvent::KeyPress) {
        // First offered as a shortcut to the control with the focus (the
        // game has none, so the press follows whatever the answer).
        QKeyEvent antes(QEvent::ShortcutOverride, tecla, m, f->codigo, 0, 0, texto);
        // Every event is stamped with the running clock ms_, so events sent in sequence carry
        // times that never go backwards.
        antes.setTimestamp(ms_);
        antes.ignore();
        QCoreApplication::sendEvent(w->focusObject() ? w->focusObject() : w, &antes);
    }
    QKeyEvent e(tipo, tecla, m, f->codigo, 0, 0, texto);
    e.setTimestamp(ms_);
    QSpontaneKeyEvent::setSpontaneous(&e);  // from the platform, as QTest's keys
    qApp->notify(w, &e);
}

void TecladoX11::bajar(int tecla) {
    // Each press moves the clock 120 ms on, so two presses in a row never share a timestamp: the
    // first is at 120, the second at 240.
    ms_ += 120;
    enviar(QEvent::KeyPress, tecla);
}

void TecladoX11::repetir(int tecla, int veces) {
    // The first repeat comes 660 ms on: a window the press opened or showed
    // has the keyboard by then.
    QVERIFY(QTest::qWaitFor([] {
        const QWidget *arriba = QApplication::activeModalWidget();
        const QWindow *w = QGuiApplication::focusWindow();
        return w && w->isVisible() && (!arriba || w == arriba->windowHandle());
    }));
    // Auto-repeat is imitated as a release followed by a press, with the program's clock moved by
    // the same amount. For three repeats the clock advances by 660, 40 and 40 ms. The loop stops
    // early once the program has ended.
    for (int i = 0; i < veces && !p_.terminada; ++i) {
        const int espera = i == 0 ? 660 : 40;
        ms_ += ulong(espera);
        p_.tiempo.avanzar(espera);
        enviar(QEvent::KeyRelease, tecla);
        enviar(QEvent::KeyPress, tecla);
    }
}

void TecladoX11::soltar(int tecla, int tras) {
    ms_ += ulong(tras);
    p_.tiempo.avanzar(tras);
    enviar(QEvent::KeyRelease, tecla);
    // After the release, time moves on by twice the release wait, so anything waiting to see
    // whether the key comes back has already decided.
    p_.tiempo.avanzar(2 * tk::kEsperaDeSoltar);
}

// Matches the verb's name without regard to case and returns its row index; a name with no verb
// stops the test run.
int filaDelVerbo(const Piloto &j, const QString &nombre) {
    const std::vector<nucleo::Verbo> &verbos = j.partida().mundo().verbos;
    for (size_t i = 0; i < verbos.size(); ++i)
        if (nombre.compare(QString::fromUtf8(verbos[i].nombre), Qt::CaseInsensitive) == 0)
            return int(i);
    qFatal("no verb %s", qPrintable(nombre));
}

tk::Imagen *verbo(Piloto &j, const QString &nombre) { return j.verbos()[size_t(filaDelVerbo(j, nombre))]; }

void decir(Piloto &j, const QString &frase) {
    // partir splits the sentence into a verb and its names. A negative verb means no verb starts
    // the sentence, so the game is never asked to act on it.
    const nucleo::Partes partes = nucleo::partir(j.partida().mundo().verbos, frase);
    if (partes.verbo < 0)
        qFatal("no verb starts \"%s\"", qPrintable(frase));
    j.partida().decir(partes.verbo, partes.nombres);
}

// Returns an empty string when both arrows are right: each is shown exactly when no conversation
// is running and its exit leads to a nonzero screen. Otherwise it describes the first arrow that
// is wrong, checking right before left, e.g. "the right arrow shown on screen 2 during a
// conversation".
QString flechasFueraDeSitio(const Piloto &j) {
    const nucleo::Partida &p = j.partida();
    const nucleo::Pantalla *aqui = p.mundo().pantalla(p.estado().pantalla);
    if (!aqui)
        return QStringLiteral("no screen %1").arg(p.estado().pantalla);
    const bool libres = !p.conversacion().enCurso();
    for (const auto &[flecha, salida, lado] : {std::tuple{j.flechaDerecha(), &aqui->adelante, "right"},
                                               std::tuple{j.flechaIzquierda(), &aqui->atras, "left"}})
        if (flecha->visible() != (libres && salida->destino != 0))
            return QStringLiteral("the %1 arrow %2 on screen %3%4")
                .arg(lado, flecha->visible() ? "shown" : "hidden")
                .arg(p.estado().pantalla)
                .arg(libres ? "" : " during a conversation");
    return {};
}

// Every 5 ms, if the active modal widget is a visible message box, its text and title are recorded
// and its Ok button is clicked. The timer fires only while some event loop runs, such as the box's
// own.
CierraCajas::CierraCajas() : vigia_(new QTimer) {
    vigia_->setInterval(5);
    QObject::connect(vigia_, &QTimer::timeout, [this] {
        auto *mb = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!mb || !mb->isVisible())
            return;
        textos << mb->text();
        titulos << mb->windowTitle();
        mb->button(QMessageBox::Ok)->click();
    });
    vigia_->start();
}

CierraCajas::~CierraCajas() { delete vigia_; }

namespace {
// The application's property that holds the handler the quiet one passes the rest to.
constexpr char kAvisos[] = "prueba.avisos";

// Drops only the one opacity warning. Every other message goes to the handler saved in the
// application's property; with no application or no saved handler, the message is dropped.
void sinAvisoDeOpacidad(QtMsgType t, const QMessageLogContext &c, const QString &m) {
    if (m == QLatin1String("This plugin does not support setting window opacity"))
        return;
    if (const auto avisos = qApp ? qApp->property(kAvisos).value<QtMessageHandler>() : nullptr)
        avisos(t, c, m);
}
}  // namespace

// Installing a null handler returns the previous one. It is saved in the property before the
// filter is installed, because the filter reads it from there; the destructor puts it back.
TapadasHastaPintar::TapadasHastaPintar(tk::Entorno &entorno) : avisos_(qInstallMessageHandler(nullptr)) {
    entorno.taparHastaPintar(true);
    qApp->setProperty(kAvisos, QVariant::fromValue(avisos_));
    qInstallMessageHandler(sinAvisoDeOpacidad);
}

TapadasHastaPintar::~TapadasHastaPintar() { qInstallMessageHandler(avisos_); }

void noticiaDeX11(int tipo, WId ventana) {
    // Every X11 event fills the 32 bytes of the generic one (and xcb's full
    // sequence number). Destroy and unmap events begin alike: the window told,
    // then the window it is about.
    xcb_generic_event_t e{};
    // The fields are written through the destroy-event layout, which is valid for unmap events
    // too, since both begin alike; the window is given as both the one told and the one it is
    // about.
    auto *sobre = reinterpret_cast<xcb_destroy_notify_event_t *>(&e);
    sobre->response_type = uint8_t(tipo);
    sobre->event = sobre->window = xcb_window_t(ventana);
    qintptr resultado = 0;
    // The event goes through the event dispatcher's native filters, as if it had come from the X
    // server.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &resultado);
}

// A visible window is unmapped before it is destroyed. The result is true once the widget no
// longer counts itself visible after the events are handled.
bool destruirDesdeFuera(QWidget *ventana) {
    const WId id = ventana->internalWinId();
    if (ventana->isVisible())
        noticiaDeX11(XCB_UNMAP_NOTIFY, id);
    noticiaDeX11(XCB_DESTROY_NOTIFY, id);
    procesar();
    return !ventana->isVisible();
}

// Posting with a zero delay runs f on the next pass of an event loop, so when the caller then
// opens a modal dialog, f runs inside that dialog's loop.
void dentroDelModal(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

void procesar() {
    // Posted events are delivered first, then anything else pending is processed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace prueba
