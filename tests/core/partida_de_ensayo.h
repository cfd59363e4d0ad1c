// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core tests' one harness: a world of the tests' own seen only through the
// fake window that paints its moments, either as one whole game, started, or
// as the detective's walk alone (his walk, with the state it moves).
#include "core/partida.h"
#include "vista_falsa.h"

namespace prueba {

struct PartidaDeEnsayo {
    explicit PartidaDeEnsayo(const nucleo::Mundo &mundo) : partida(mundo, ajustes) {
        partida.observar([this](const nucleo::Momento &m) { vista.pintar(m); });
        partida.empezar();
    }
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
// stepping `paso` twips, the window's histories empty. Each move of the walk
// and each tick is painted as the game paints its moments.
struct PaseoDeEnsayo {
    PaseoDeEnsayo(const nucleo::Mundo &mundo, int paso, int pantalla, float left)
        : paseo{*this, {mundo, estado, ajustes}} {
        while (ajustes.paso() < paso)
            ajustes.subir();
        while (ajustes.paso() > paso)
            ajustes.bajar();
        estado.pantalla = pantalla;
        paseo.ver(true);
        paseo.colocar(left, 2100);
        vista.historiaRelojes.clear();
        vista.historiaMandos.clear();
        vista.fondosPuestos = 0;
    }
    PaseoDeEnsayo(const PaseoDeEnsayo &) = delete;
    PaseoDeEnsayo &operator=(const PaseoDeEnsayo &) = delete;
    VistaFalsa vista;
    nucleo::Estado estado;
    nucleo::Ajustes ajustes;
    int llegadas = 0;
    // The walk, each move painted.
    struct Andador {
        PaseoDeEnsayo &a;
        nucleo::Paseo p;
        void caminarHacia(nucleo::TwipsEscena x) { p.caminarHacia(x), a.pintar(); }
        void caminarAlMuerto() { p.caminarAlMuerto(), a.pintar(); }
        void flecha(nucleo::Lado lado) { p.flecha(lado), a.pintar(); }
        void colocar(nucleo::TwipsVentana left, nucleo::TwipsVentana top) { p.colocar(left, top), a.pintar(); }
        void llegar(const nucleo::Llegada &l) { p.llegar(l), ++a.llegadas, a.pintar(); }
        void ver(bool visible) { p.ver(visible), a.pintar(); }
        nucleo::TwipsVentana left() const { return p.left(); }
        int destino() const { return p.destino(); }
        bool zancadaDerecha() const { return p.zancadaDerecha(); }
        bool zancadaIzquierda() const { return p.zancadaIzquierda(); }
    } paseo;

    void tics(nucleo::Reloj r, int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (const std::optional<nucleo::Llegada> l = paseo.p.tic(r)) {  // the walker's part of the arrival
                paseo.p.llegar(*l);
                ++llegadas;
            }
            pintar();
        }
    }
    // What the walk shows of the moment, painted.
    void pintar() {
        const nucleo::Paseo &p = paseo.p;
        nucleo::Momento m;
        m.pantalla = estado.pantalla;
        m.llegadas = llegadas;
        m.left = p.left();
        m.top = p.top();
        m.fotograma = p.fotograma();
        m.lectura = p.lectura();
        m.relojes = p.relojes();
        m.mandos[size_t(nucleo::Mando::Muerto)] = estado.muerto;
        m.mandos[size_t(nucleo::Mando::Cargando)] = p.cargando();
        m.mandos[size_t(nucleo::Mando::Detective)] = p.visible();
        vista.pintar(m);
    }
    bool quieto() const { return !vista.algunReloj(); }
};

}  // namespace prueba
