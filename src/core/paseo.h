// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walking and travel: the detective's Left stepping towards a clicked point
// within the screen's bounds, the walking frames, and the arrow walks that
// lead to the neighbouring screens. Driven by the ticks of the window's timers.
#include "ajustes.h"
#include "estado.h"
#include "mandos.h"
#include "mundo.h"

namespace nucleo {

enum class Lado { Izquierda, Derecha };

// The hidden read-out of the detective's Left: "Prota.Left: ", then a blank
// unless it is negative, then the Left.
QString textoDeLectura(TwipsVentana left);

// The detective's walks: to a clicked point and by the arrows.
class Paseo {
public:
    Paseo(const Mundo &mundo, Estado &estado, const Ajustes &ajustes, Mandos &mandos)
        : mundo_(mundo), estado_(estado), ajustes_(ajustes), mandos_(mandos) {}

    // Standing at (left, top), facing right.
    void colocar(TwipsVentana left, TwipsVentana top);
    // A new game: arrived on its first screen, where it starts him.
    void empezar(const Inicio &inicio);
    // A walk towards scene X taken for his Left, as the game always did (to
    // the nearest twip, a half to the even one);
    // any arrow walk ends.
    void caminarHacia(TwipsEscena x);
    // A walk towards the corpse; any arrow walk ends.
    void caminarAlMuerto();
    // An arrow: the click-walk ends and the walk to that edge begins.
    void flecha(Lado lado);
    // Through a door: standing at that Left, facing right; the walk ends.
    void entrar(int pantalla, TwipsVentana llegada);
    // On that screen, standing at that Left facing that way, every walk
    // over: how every arrival ends.
    void llegar(int pantalla, TwipsVentana left, Fotograma parado);
    // That arrow's walk over at once: on the next screen, as its last step
    // leaves him. False, and nothing changes, where no exit leads that way.
    bool cruzar(Lado lado);
    // One tick of a timer; true when it brought the detective onto another screen.
    bool tic(Reloj r);

    TwipsVentana left() const { return left_; }
    TwipsVentana top() const { return top_; }
    int destino() const { return destino_; }
    Fotograma fotograma() const { return fotograma_; }
    // The phase of each direction's frames: true when the stride comes next.
    bool zancadaDerecha() const { return zancadaDerecha_; }
    bool zancadaIzquierda() const { return zancadaIzquierda_; }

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
    bool pasoDeFlecha(Lado lado);  // true on arrival
    void llegar(const Sentido &s, const Salida &salida);
    void animar(Reloj fotogramas);

    const Mundo &mundo_;
    Estado &estado_;
    const Ajustes &ajustes_;
    Mandos &mandos_;
    TwipsVentana left_ = 0, top_ = 0;
    int destino_ = 0;
    Fotograma fotograma_ = Fotograma::ParadoDerecha;
    bool zancadaDerecha_ = false, zancadaIzquierda_ = false;
};

}  // namespace nucleo
