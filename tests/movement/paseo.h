// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the walking and travel tests share: a game started with a chosen step
// and visibility, ticks of the fast timers, and the detective's frame by name.
#include "apoyo/apoyo.h"

namespace prueba {

constexpr int kTic = tk::Temporizador::kPeriodoRapido;

// Sets the step with "+" / "-" and, if asked, hides the detective from the
// menu, then plays.
inline Juego &jugarCon(Partida &p, int paso = 50, bool visible = true) {
    Primero &m = p.menu();
    m.show();
    for (int n = 50; n < paso; n += 5)
        clic(m.Command4);
    for (int n = 50; n > paso; n -= 5)
        clic(m.Command5);
    if (!visible) {
        CierraCajas cajas;
        clic(m.ProtaOff);
    }
    return p.jugar();
}

// n ticks of the 1 ms timers (and whatever else falls due meanwhile).
inline void tics(Partida &p, int n = 1) { p.reloj.avanzar(n * kTic); }

// Puts the game on screen n, as entering a place does.
inline void irA(Juego &j, int16_t n) {
    j.pantalla = n;
    j.Image1->setPicture(*j.Fondo(n));
}

inline QString fotograma(Juego &j) {
    const std::pair<const char *, tk::Imagen *> frames[] = {
        {"Prota1", j.Prota1}, {"Prota2", j.Prota2}, {"Prota3", j.Prota3}, {"Prota4", j.Prota4}};
    for (const auto &[nombre, store] : frames)
        if (j.Image3->picture().cacheKey() == store->picture().cacheKey())
            return nombre;
    return "?";
}

inline bool mismoDibujo(const tk::Imagen *a, const tk::Imagen *b) {
    return a->picture().cacheKey() == b->picture().cacheKey();
}

}  // namespace prueba
