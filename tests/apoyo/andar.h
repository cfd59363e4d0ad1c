// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the walking and travel tests share: a game started with a chosen step
// and visibility, ticks of the fast timers, and the detective's frame by name.
#include "apoyo/apoyo.h"

namespace prueba {

constexpr int kTic = tk::Temporizador::kPeriodoRapido;

// Sets the step with "+" / "-" and, if asked, hides the detective from the
// menu, then plays.
inline Piloto &jugarCon(Programa &p, int paso = 50, bool visible = true) {
    const Menu m = p.menu();
    m.show();
    for (int n = 50; n < paso; n += 5)
        clic(m.botonMas);
    for (int n = 50; n > paso; n -= 5)
        clic(m.botonMenos);
    if (!visible) {
        CierraCajas cajas;
        clic(m.botonOcultar);
    }
    return p.jugar();
}

// n ticks of the 1 ms timers (and whatever else falls due meanwhile).
inline void tics(Programa &p, int n = 1) { p.tiempo.avanzar(n * kTic); }

// Puts the game on screen n, as entering a place does.
inline void irA(Piloto &j, int n) { j.partida().situar(j.partida().situacion().en(n)); }

// The frame the sprite shows, by its picture's name with a capital: "Prota1"
// standing and "Prota2" mid-stride facing right, "Prota3" and "Prota4" the
// same facing left.
inline QString fotograma(Piloto &j) {
    for (int f = 0; f < nucleo::kFotogramas; ++f)
        if (j.detective()->picture().cacheKey() == j.fotograma(nucleo::Fotograma(f)).cacheKey()) {
            QString nombre = QString::fromUtf8(dibujos::fotogramas[size_t(f)]);
            nombre[0] = nombre[0].toUpper();
            return nombre;
        }
    return "?";
}

}  // namespace prueba
