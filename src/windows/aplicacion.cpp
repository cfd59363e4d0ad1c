// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion.h"

#include "../content/contenido.h"
#include "accesibles.h"
#include "juego.h"
#include "primero.h"
#include "yasta.h"

Aplicacion::Aplicacion() : Aplicacion(contenido::mundo(), dibujos::ruta) {}

Aplicacion::Aplicacion(const nucleo::Mundo &mundo, dibujos::Origen origen) : mundo_(mundo), origen_(std::move(origen)) {
    instalarAccesibles();  // before any window is first asked for
}

// The game window goes first: it may still reach the other two.
Aplicacion::~Aplicacion() {
    juego_.reset();
    yasta_.reset();
    primero_.reset();
}

Primero &Aplicacion::primero() {
    if (!primero_) {
        primero_ = std::make_unique<Primero>(*this);
        primero_->cargar();
    }
    return *primero_;
}

Juego &Aplicacion::juego() {
    if (!juego_) {
        juego_ = std::make_unique<Juego>(*this);
        juego_->cargar();
    }
    return *juego_;
}

YasTa &Aplicacion::yasta() {
    if (!yasta_)
        yasta_ = std::make_unique<YasTa>();
    return *yasta_;
}
