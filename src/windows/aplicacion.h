// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three windows of one run. Each is made the first time it is needed and
// lives until the program ends.
#include "../core/ajustes.h"

#include <memory>

class Primero;
class Juego;
class YasTa;

// Owns the three windows and the walking step for one run.
class Aplicacion {
public:
    Aplicacion();
    ~Aplicacion();
    Aplicacion(const Aplicacion &) = delete;
    Aplicacion &operator=(const Aplicacion &) = delete;

    Primero &primero();  // made and loaded
    Juego &juego();      // made and loaded (its set-up runs), not shown
    YasTa &yasta();
    bool hayJuego() const { return juego_ != nullptr; }
    // The walking step, set on the menu and read by every walk.
    nucleo::Ajustes &ajustes() { return ajustes_; }

private:
    nucleo::Ajustes ajustes_;
    std::unique_ptr<Primero> primero_;
    std::unique_ptr<Juego> juego_;
    std::unique_ptr<YasTa> yasta_;
};
