// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's tests share: a fresh run of the program with a manual clock,
// clicks and moves routed like a player's, and a hand that dismisses message boxes.
#include "apoyo/findeljuego.h"
#include "apoyo/menu.h"
#include "apoyo/piloto.h"
#include "toolkit/controles.h"
#include "toolkit/programa.h"
#include "toolkit/temporizador.h"

#include <QAccessibleEvent>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

namespace interfaz {
class Aplicacion;
}  // namespace interfaz
using interfaz::Aplicacion;

namespace prueba {

// One run of the program: what it keeps for the whole run, made afresh, its
// windows, a manual clock for the timers, and a record of the program's end
// instead of a real exit.
struct Programa {
    Programa();
    // A run of another world (the tests' own), its pictures missing: shown as nothing.
    explicit Programa(const nucleo::Mundo &mundo);
    ~Programa();
    tk::Entorno entorno;  // first: everything else is its
    tk::TiempoManual tiempo{entorno};
    std::unique_ptr<Aplicacion> app;
    bool terminada = false;
    std::unique_ptr<Piloto> piloto;

    // The main menu, made and loaded.
    Menu menu();
    // The end window, made and loaded.
    FinDelJuego finDelJuego();
    // Whether the game window was made.
    bool hayJuego() const;
    // The walking step the menu sets, and the pictures every window shows.
    nucleo::Ajustes &ajustes();
    dibujos::Almacen &dibujos();
    // The game window, made and loaded (its set-up runs), not shown.
    Piloto &juego();
    // Main menu shown, then play pressed: the game on screen, as a player starts.
    Piloto &jugar();
};

// Pixel point of a twip position, from either corner.
template <class Esquina>
QPoint pixeles(nucleo::Twips<Esquina> x, nucleo::Twips<Esquina> y) {
    return {tk::aPixeles(x).valor, tk::aPixeles(y).valor};
}

// Routed through the window, so the topmost control under the point gets it.
void clic(QWidget *ventana, QPoint enVentana, Qt::MouseButton b = Qt::LeftButton);
void mover(QWidget *ventana, QPoint enVentana);
// A click at the centre of a control, routed through its window.
void clic(QWidget *control);
// A click (press and release) at a twip position of the scene picture.
void clicEnEscena(Piloto &j, nucleo::TwipsEscena x, nucleo::TwipsEscena y);
void moverEnEscena(Piloto &j, nucleo::TwipsEscena x, nucleo::TwipsEscena y);

// A key pressed and released as the platform hands it to the window with the
// keyboard focus, and from there to its focused control; false when no window has it.
bool tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// Only pressed, or only released.
bool pulsarTecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
bool soltarTecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

// A real keyboard on X11, as Qt 6.4 hands its keys over: each from the
// platform (spontaneous), with its place on the keyboard (its scan code) and
// the server's time in ms; a key held repeats as the server does it (660 ms
// after the press, then every 40 ms, a release and a press with one time
// stamp, the press not marked as a repeat). Every key goes to the window with
// the keyboard then; time goes by on the program's manual clock.
class TecladoX11 {
public:
    explicit TecladoX11(Programa &p) : p_(p) {}
    // Enter, keypad Enter (Qt::Key_Enter), Space, Escape, F1, F3, Tab; a
    // moment after the last key.
    void bajar(int tecla);
    void repetir(int tecla, int veces = 20);
    // Let go `tras` ms after the last key, and the time a release may wait
    // for its repeat gone by.
    void soltar(int tecla, int tras = 90);

private:
    void enviar(QEvent::Type tipo, int tecla);
    Programa &p_;
    ulong ms_ = 100000;
};

// The verb button of that verb (its name in the verb table: "Mirar", "Usar", "Golpear"…).
tk::Imagen *verbo(Piloto &j, const QString &nombre);
int filaDelVerbo(const Piloto &j, const QString &nombre);
// Runs a whole sentence, written as the player would build it ("Usar Papel con
// Muerto"), straight through the rules: its verb by prefix, then its things.
void decir(Piloto &j, const QString &frase);

// Short reads of the game's state.
inline int pantalla(const Piloto &j) { return j.partida().estado().pantalla; }
inline bool marcado(const Piloto &j, const char *marca) { return j.partida().estado().marcado(marca); }
// A story flag set, as a set-up.
inline void marcar(Piloto &j, const QString &marca) {
    nucleo::Situacion s = j.partida().situacion();
    if (!s.marcas.contains(marca))
        s.marcas << marca;
    s.marcas.sort();
    j.partida().situar(s);
}
inline QString textoDeFrase(const Piloto &j) { return j.partida().frase().texto(); }
// The arrows show exactly the ways out of the screen on show, and none while
// a conversation runs; else what is wrong.
QString flechasFueraDeSitio(const Piloto &j);

// Clicks OK on every message box that opens while it lives, recording what they said.
class CierraCajas {
public:
    CierraCajas();
    ~CierraCajas();
    QStringList textos, titulos;

private:
    QTimer *vigia_;
};

// Windows of the program alive stay see-through until painted, as on X11;
// while it lives, the offscreen platform's notice that it cannot show that is
// kept quiet.
class TapadasHastaPintar {
public:
    explicit TapadasHastaPintar(tk::Entorno &entorno);
    ~TapadasHastaPintar();
    TapadasHastaPintar(const TapadasHastaPintar &) = delete;
    TapadasHastaPintar &operator=(const TapadasHastaPintar &) = delete;

private:
    QtMessageHandler avisos_;  // what the offscreen platform's other messages go to
};

// News from X11 of a window, handed to the program's native event filters as
// the X11 platform hands them: the server's event of that type (XCB_DESTROY_NOTIFY...).
void noticiaDeX11(int tipo, WId ventana);
// The window destroyed from outside the program (xdotool windowclose, a crashed
// compositor), as X11 tells it: unmapped if it showed, then destroyed. Qt sends
// the window no event of its own for it. Posted events are then delivered.
// Returns whether the window is hidden by then (a modal one no longer waits).
bool destruirDesdeFuera(QWidget *ventana);

// Runs f inside the next modal loop (a modal window shown by the code under test).
void dentroDelModal(std::function<void()> f);

void procesar();  // deliver posted events

void prepararAplicacion();
// What the game's main() sets up before its first window, fonts included.
void prepararComoElJuego();

// Sees every accessibility event the game raises of its own (not those Qt
// raises for its controls) in the program that window is of, until called with nullptr.
void oirEventosAccesibles(QWidget *ventana, std::function<void(QAccessibleEvent *)> oyente);

}  // namespace prueba

// Test main with the game's fonts in place.
#define TELMURCIO_TEST_MAIN(Clase)           \
    int main(int argc, char **argv) {        \
        QApplication app(argc, argv);        \
        prueba::prepararAplicacion();        \
        Clase t;                             \
        return QTest::qExec(&t, argc, argv); \
    }
