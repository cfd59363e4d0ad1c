// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walking and travel: the detective's Left stepping towards a clicked point
// within the screen's bounds, the walking frames, and the arrow walks that
// lead to the neighbouring screens. It says which of the game's timers run,
// and is driven by their ticks.
#include "ajustes.h"
#include "estado.h"
#include "momento.h"
#include "mundo.h"

#include <array>
#include <optional>

namespace nucleo {

enum class Lado { Izquierda, Derecha };

// Where an arrival leaves the detective: the screen, his Left, the way he
// faces, and what the way in shows or hides (an exit's changes: the corpse).
struct Llegada {
    int pantalla = 0;
    TwipsVentana left = 0;
    Fotograma parado = Fotograma::ParadoDerecha;
    const std::vector<Cambio> *cambios = nullptr;
};

// The hidden read-out of the detective's Left: "Prota.Left: ", then a blank
// unless it is negative, then the Left.
QString textoDeLectura(TwipsVentana left);

// The detective's walks: to a clicked point and by the arrows.
class Paseo {
public:
    Paseo(const Mundo &mundo, Estado &estado, const Ajustes &ajustes)
        : mundo_(mundo), estado_(estado), ajustes_(ajustes) {}

    // Standing at (left, top), facing right.
    void colocar(TwipsVentana left, TwipsVentana top);
    // A new game: standing at the start's Top, both frames' phases back to
    // the standing one. Where he arrives is Partida's to say.
    void empezar(const Inicio &inicio);
    // A walk towards scene X taken for his Left, as the game always did (to
    // the nearest twip, a half to the even one);
    // any arrow walk ends.
    void caminarHacia(TwipsEscena x);
    // A walk towards the corpse; any arrow walk ends.
    void caminarAlMuerto();
    // An arrow: the click-walk ends and the walk to that edge begins.
    void flecha(Lado lado);
    // The walker's part of every arrival: every walk over, standing where it
    // says facing that way, its screen on show, then what its way in shows
    // or hides. The rest of it is Partida::llegar's.
    void llegar(const Llegada &llegada);
    // That arrow's walk over at once: where its last step would leave him.
    // Nothing where no exit leads that way.
    std::optional<Llegada> cruzar(Lado lado) const;
    // One tick of a timer; where it brought the detective, when onto another
    // screen (the arrival is the caller's to make).
    std::optional<Llegada> tic(Reloj r);

    TwipsVentana left() const { return left_; }
    TwipsVentana top() const { return top_; }
    int destino() const { return destino_; }
    Fotograma fotograma() const { return fotograma_; }
    // The phase of each direction's frames: true when the stride comes next.
    bool zancadaDerecha() const { return zancadaDerecha_; }
    bool zancadaIzquierda() const { return zancadaIzquierda_; }
    // Whether that timer runs.
    bool encendido(Reloj r) const { return relojes_[size_t(r)]; }
    const std::array<bool, kRelojes> &relojes() const { return relojes_; }
    // The detective on show (the menu's Off hides him), and the loading panel
    // standing in for him while an arrow walks him unseen.
    bool visible() const { return visible_; }
    void ver(bool visible) { visible_ = visible; }
    bool cargando() const { return cargando_; }
    // His Left at the last arrow step, none before one.
    std::optional<TwipsVentana> lectura() const { return lectura_; }

private:
    struct Sentido;
    static const Sentido kDerecha, kIzquierda;
    static const Sentido &sentido(Lado lado);
    void ponerLeft(TwipsVentana left);
    void ponerFotograma(Fotograma f);
    void caminarA(int destino);                        // the click-walk towards that Left; any arrow walk ends
    void andar(const Sentido &s, const Limites &lim);  // one step of the click-walk
    void parar(const Sentido &s);
    void pararFlecha(Reloj flecha);
    std::optional<Llegada> pasoDeFlecha(Lado lado);  // where it leads, on reaching the edge
    std::optional<Llegada> salidaHacia(const Sentido &s) const;
    void animar(Reloj fotogramas);
    void encender(Reloj r, bool encendido) { relojes_[size_t(r)] = encendido; }

    const Mundo &mundo_;
    Estado &estado_;
    const Ajustes &ajustes_;
    TwipsVentana left_ = 0, top_ = 0;
    int destino_ = 0;
    Fotograma fotograma_ = Fotograma::ParadoDerecha;
    bool zancadaDerecha_ = false, zancadaIzquierda_ = false;
    std::array<bool, kRelojes> relojes_{};
    bool visible_ = false;  // shown once the game starts
    bool cargando_ = false;
    std::optional<TwipsVentana> lectura_;
};

}  // namespace nucleo
