// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules ask of the game window: pictures, texts, controls shown or
// hidden, timers switched on or off. The window implements it; tests use fakes.
// The rules reach it only through Mandos, which passes on what changed.
#include "mundo.h"

#include <QString>
#include <vector>

namespace nucleo {

// The game window's timers. The window owns them and forwards their ticks.
enum class Reloj {
    FlechaIzquierda,      // one step of the walk to the left edge
    FlechaDerecha,        // one step of the walk to the right edge
    FotogramasIzquierda,  // walking frames facing left
    FotogramasDerecha,    // walking frames facing right
    Paseo,                // one step of the walk to a clicked point
};
constexpr int kRelojes = 5;

// The detective's four pictures.
enum class Fotograma { ParadoDerecha, ZancadaDerecha, ParadoIzquierda, ZancadaIzquierda };
constexpr int kFotogramas = int(Fotograma::ZancadaIzquierda) + 1;

enum class Color { Blanco, Rojo };

// The name tag that names what lies under the pointer.
struct Muestra {
    QString texto;
    TwipsVentana left = 0, top = 0;
    bool visible = false;
};

// A thing's name at its place, shown while the player asks what can be clicked.
struct Nombre {
    QString texto;
    TwipsVentana x = 0, y = 0;  // where the name is centred
    bool operator==(const Nombre &) const = default;
};

// A thing of the screen on show as the keyboard and a screen reader reach it.
struct CosaEnEscena {
    QString nombre;
    Caja caja;                 // the part of its box inside the scene
    TwipsEscena x = 0, y = 0;  // where a click names it
    bool muerto = false;       // the corpse: a control of its own, pressed as such
    bool operator==(const CosaEnEscena &) const = default;
};

// What the rules ask of the game window.
class Vista {
public:
    virtual ~Vista() = default;
    virtual void fondo(int pantalla) = 0;
    virtual void detective(TwipsVentana left, TwipsVentana top) = 0;
    virtual void fotograma(Fotograma f) = 0;
    virtual void mostrar(Mando m, bool visible) = 0;
    virtual void verbosVisibles(bool visibles) = 0;
    virtual void verbo(int i, bool encendido) = 0;  // i: row of the verb table
    virtual void frase(const QString &texto) = 0;
    virtual void borrarMensajes() = 0;
    virtual void escribir(const QString &linea) = 0;
    virtual void color(Color c) = 0;
    virtual void objetoAnadido(const QString &nombre) = 0;
    virtual void objetoQuitado(int fila) = 0;
    virtual void muestra(const Muestra &m) = 0;
    // All the names on show, empty for none. While any shows, the name tag
    // waits hidden; it comes back as muestra() last left it.
    virtual void nombres(const std::vector<Nombre> &nombres) = 0;
    // The detective's Left at the last arrow step, for the hidden read-out;
    // its text (textoDeLectura) is the window's to make when it is read.
    virtual void lectura(TwipsVentana left) = 0;
    virtual void reloj(Reloj r, bool encendido) = 0;
    virtual void fin() = 0;  // the end window, modal over the game
    // The things on show changed, left to right (Partida::cosas()). On
    // arriving at another screen, `lugar` names it as a player would say it
    // (Partida::lugar()); empty when the corpse came or went.
    virtual void cosas(const std::vector<CosaEnEscena> &cosas, const QString &lugar) = 0;

    // What only a player who cannot see needs told; nothing shows of it.
    // Who says the lines written next, by name, until the messages are cleared.
    virtual void hablante(const QString &) {}
    // A conversation is over, played through or cut short.
    virtual void charlaAcabada() {}
    // An item given by a command or a conversation (not by a set-up), after objetoAnadido().
    virtual void objetoDado(const QString &) {}
};

}  // namespace nucleo
