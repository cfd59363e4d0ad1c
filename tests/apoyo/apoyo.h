// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's tests share: a fresh run of the program with a manual clock,
// clicks and moves routed like a player's, and a hand that dismisses message boxes.
#include "app/aplicacion.h"
#include "app/primero.h"
#include "app/yasta.h"
#include "game/juego.h"
#include "toolkit/temporizador.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

namespace prueba {

// One run of the program: its windows, a manual clock for the timers, and a
// record of the program's end instead of a real exit.
struct Partida {
    Partida();
    ~Partida();
    tk::Reloj reloj;
    std::unique_ptr<Aplicacion> app;
    bool terminada = false;

    Primero &menu() { return app->primero(); }
    Juego &juego() { return app->juego(); }
    // Main menu shown, then play pressed: the game on screen, as a player starts.
    Juego &jugar();
};

// Pixel point of a twip position.
QPoint pixeles(float xTwips, float yTwips);

// Routed through the window, so the topmost control under the point gets it.
void clic(QWidget *ventana, QPoint enVentana, Qt::MouseButton b = Qt::LeftButton);
void mover(QWidget *ventana, QPoint enVentana);
// A click at the centre of a control, routed through its window.
void clic(QWidget *control);
// A click (press and release) at a twip position of the scene picture.
void clicEnEscena(Juego &j, float xTwips, float yTwips);
void moverEnEscena(Juego &j, float xTwips, float yTwips);

// Clicks OK on every message box that opens while it lives, recording what they said.
class CierraCajas {
public:
    CierraCajas();
    ~CierraCajas();
    QStringList textos, titulos;

private:
    QTimer *vigia_;
};

// Runs f inside the next modal loop (a modal window shown by the code under test).
void dentroDelModal(std::function<void()> f);

void procesar();  // deliver posted events

}  // namespace prueba

// Test main with the game's fonts in place.
#define TELMURCIO_TEST_MAIN(Clase)                                   \
    int main(int argc, char **argv) {                               \
        QApplication app(argc, argv);                                \
        prueba::prepararAplicacion();                                \
        Clase t;                                                     \
        return QTest::qExec(&t, argc, argv);                         \
    }

namespace prueba {
void prepararAplicacion();
}
