// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game on a world of the tests' own, started, seen only through the fake
// window.
#include "core/partida.h"
#include "vista_falsa.h"

namespace prueba {

struct PartidaDeEnsayo {
    explicit PartidaDeEnsayo(const nucleo::Mundo &mundo) : partida(mundo, ajustes, vista) { partida.empezar(); }
    nucleo::Ajustes ajustes;
    VistaFalsa vista;
    nucleo::Partida partida;

    void pulsar(const float (&xy)[2]) { partida.pulsarEscena(xy[0], xy[1]); }
    void objeto(const char *nombre) { partida.elegirObjeto(partida.estado().objetos.buscar(nombre)); }
    void tics(nucleo::Reloj r, int n) {
        for (int i = 0; i < n; ++i)
            partida.tic(r);
    }
};

}  // namespace prueba
