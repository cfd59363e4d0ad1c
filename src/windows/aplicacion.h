// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three windows of one run and its pictures. Each window is made the first
// time it is needed and lives until the program ends.
#include "../core/partida.h"
#include "ventanas.h"

#include <memory>

namespace interfaz {

class Primero;
class Juego;
class YasTa;

// Owns the game's rules, the three windows, the walking step and the pictures
// for one run, and hands each window the others (Ventanas); the game window
// gets the rules, to paint the moments they leave and tell them what the
// player does.
class Aplicacion {
public:
    // A run of the game's own world, in that program.
    explicit Aplicacion(tk::Entorno &entorno);
    // A run of another world, its pictures read where `origen` says.
    Aplicacion(tk::Entorno &entorno, const nucleo::Mundo &mundo, dibujos::RutaDeArchivo origen);
    ~Aplicacion();
    Aplicacion(const Aplicacion &) = delete;
    Aplicacion &operator=(const Aplicacion &) = delete;

    Primero &primero();  // made and loaded; its first paint starts the decoding
    Juego &juego();      // made and loaded (its set-up runs), not shown
    YasTa &yasta();
    bool hayJuego() const { return juego_ != nullptr; }
    // The walking step, set on the menu and read by every walk.
    nucleo::Ajustes &ajustes() { return ajustes_; }
    const nucleo::Mundo &mundo() const { return mundo_; }
    // Every picture the windows show, decoded once and shared.
    dibujos::Almacen &dibujos() { return dibujos_; }
    // The game's rules, for a set-up before play (the workshop's).
    nucleo::Partida &partida() { return partida_; }

private:
    void empezarADecodificar();

    const nucleo::Mundo &mundo_;
    nucleo::Ajustes ajustes_;
    nucleo::Partida partida_;   // the one game of the run
    dibujos::Almacen dibujos_;  // before the windows, which show its pictures
    Ventanas ventanas_;         // what each window is given
    std::unique_ptr<Primero> primero_;
    std::unique_ptr<Juego> juego_;
    std::unique_ptr<YasTa> yasta_;
};

}  // namespace interfaz
