// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core tests' one harness: a world of the tests' own seen only through the
// fake window, either as one whole game, started, or as the detective's walk
// alone (his walk, with the state and the controls it moves).
#include "core/partida.h"
#include "vista_falsa.h"

namespace prueba {

struct PartidaDeEnsayo {
    explicit PartidaDeEnsayo(const nucleo::Mundo &mundo) : partida(mundo, ajustes, vista) { partida.empezar(); }
    nucleo::Ajustes ajustes;
    VistaFalsa vista;
    nucleo::Partida partida;

    void pulsar(const float (&xy)[2]) { partida.pulsarEscena({xy[0], xy[1]}); }
    void objeto(const char *nombre) { partida.elegirObjeto(partida.estado().objetos.buscar(nombre)); }
    void tics(nucleo::Reloj r, int n = 1) {
        for (int i = 0; i < n; ++i)
            partida.tic(r);
    }
};

// The walk alone: standing at `left` on that screen with the detective shown,
// stepping `paso` twips, the window's histories empty.
struct PaseoDeEnsayo {
    PaseoDeEnsayo(const nucleo::Mundo &mundo, int paso, int pantalla, float left)
        : paseo{mundo, estado, ajustes, mandos} {
        while (ajustes.paso() < paso)
            ajustes.subir();
        while (ajustes.paso() > paso)
            ajustes.bajar();
        estado.pantalla = pantalla;
        mandos.mostrar(nucleo::Mando::Detective, true);
        paseo.colocar(left, 2100);
        vista.historiaRelojes.clear();
        vista.historiaMandos.clear();
    }
    VistaFalsa vista;
    nucleo::Estado estado;
    nucleo::Ajustes ajustes;
    nucleo::Mandos mandos{vista};
    nucleo::Paseo paseo;

    void tics(nucleo::Reloj r, int n = 1) {
        for (int i = 0; i < n; ++i)
            if (const std::optional<nucleo::Llegada> l = paseo.tic(r))  // the walker's part of the arrival
                paseo.llegar(*l);
    }
    bool quieto() const { return !vista.algunReloj(); }
};

}  // namespace prueba
