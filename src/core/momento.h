// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One moment of a game as a player meets it: everything the game window
// shows and a screen reader says, as one plain value. The rules derive it
// from their state (Partida::momento); the window paints it, and the
// screen-reader layer speaks the difference between two of them.
#include "mundo.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace nucleo {

// The controls that show or hide as the game goes (Mando).
constexpr int kMandos = int(Mando::Detective) + 1;

// The game's timers: which run is part of each moment; the window runs
// those and hands their ticks to the rules.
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
    bool operator==(const Muestra &) const = default;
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
    bool salida = false;       // a way out: some row of its screen takes the detective through it
    bool operator==(const CosaEnEscena &) const = default;
};

// One line of the answers, in its speaker's colour.
struct Mensaje {
    QString texto;
    Color color = Color::Blanco;
    bool operator==(const Mensaje &) const = default;
};

// What the game waits for from the player.
enum class Espera {
    Nada,  // anything: a verb, a walk, an arrow
    Cosa,  // a thing or an item for the sentence begun
    Paso,  // the conversation's next step
};

// How a list shown as one moment's (the inventory) becomes the next one's:
// the rows to take away, last first; then, where what is left is not where
// the new list begins, every row; then the names to add at the end. An item
// taken leaves the others, and the one chosen, where they were.
struct CambioDeLista {
    std::vector<int> quitar;
    bool vaciar = false;
    QStringList anadir;
};
CambioDeLista cambioDeLista(const QStringList &antes, const QStringList &ahora);

// Everything a player sees or hears of one moment of the game.
struct Momento {
    // --- The scene ---
    int pantalla = 0;  // the background on show, by screen number; 0 before the game starts
    int llegadas = 0;  // arrivals so far, a set-up's too: each shows its screen anew
    QString lugar;     // its place, as a player would say it
    // The things there, left to right, the corpse among them where it shows.
    std::vector<CosaEnEscena> cosas;
    // The controls on show: the arrows, the corpse, the continue and menu
    // buttons, the loading panel and the detective.
    std::array<bool, kMandos> mandos{};
    bool visible(Mando m) const { return mandos[size_t(m)]; }

    // --- The detective ---
    TwipsVentana left = 0, top = 0;
    Fotograma fotograma = Fotograma::ParadoDerecha;
    // His Left at the last arrow step, for the hidden read-out; none before one.
    std::optional<TwipsVentana> lectura;

    // --- The verb bar and the sentence ---
    bool verbos = true;  // the verb buttons on show (not during a conversation)
    int verbo = -1;      // the verb lit, a row of the verb table; -1 for none
    QString frase;
    Espera espera = Espera::Nada;

    // --- The answers ---
    std::vector<Mensaje> mensajes;
    Color color = Color::Blanco;  // the list's colour, as the last speaker left it
    // Who says the lines on show, by name, for a player who cannot see; empty for the game's own.
    QString hablante;
    int respuestas = 0;  // grows with every answer begun, even one with the same lines
    // A word of the game's own said aside during a conversation (a hint): heard,
    // not written among the speaker's lines, whose colour says who speaks.
    QString aparte;
    int apartes = 0;  // grows with each one said

    // --- The inventory ---
    QStringList objetos;  // in the order gained
    QStringList dados;    // every item play gave, in order (not set-ups)

    // --- Names ---
    // The tag naming what is under the pointer; none before the pointer
    // first named anything (the tag as the window first placed it).
    std::optional<Muestra> muestra;
    std::vector<Nombre> nombres;  // every thing's name, while Space is held

    int fines = 0;  // times the case was won: the end window opens as it grows

    // The timers that run.
    std::array<bool, kRelojes> relojes{};
    bool encendido(Reloj r) const { return relojes[size_t(r)]; }

    bool operator==(const Momento &) const = default;
};

}  // namespace nucleo
