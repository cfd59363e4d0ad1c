// SPDX-License-Identifier: GPL-3.0-or-later
#include "paseo.h"

#include <cmath>

namespace nucleo {

// One direction of a walk: +1 right, -1 left.
struct Paseo::Sentido {
    // Multiplies each step and both sides of each comparison, so one piece of code serves both
    // ways: +1 going right, -1 going left.
    float signo;
    Reloj fotogramas;
    Fotograma parado;
    // Member pointers, read as lim.*limite, p->*salida and mundo_.*borde: which bound of the
    // screen's Limites stops a click-walk, which exit of the Pantalla an arrow uses, and which of
    // the world's edges ends an arrow walk.
    TwipsVentana Limites::*limite;
    Reloj flecha;
    Salida Pantalla::*salida;
    TwipsVentana Mundo::*borde;
};

// Going right uses the exit adelante, stops a click-walk at Limites::derecha and ends an arrow
// walk at bordeDerecho; kIzquierda pairs atras, Limites::izquierda and bordeIzquierdo the same
// way.
const Paseo::Sentido Paseo::kDerecha = {+1,
                                        Reloj::FotogramasDerecha,
                                        Fotograma::ParadoDerecha,
                                        &Limites::derecha,
                                        Reloj::FlechaDerecha,
                                        &Pantalla::adelante,
                                        &Mundo::bordeDerecho};
const Paseo::Sentido Paseo::kIzquierda = {-1,
                                          Reloj::FotogramasIzquierda,
                                          Fotograma::ParadoIzquierda,
                                          &Limites::izquierda,
                                          Reloj::FlechaIzquierda,
                                          &Pantalla::atras,
                                          &Mundo::bordeIzquierdo};

// The Left is narrowed to float and printed with up to 7 significant digits, and the blank takes
// the place a minus sign would take: 1234.5 gives "Prota.Left:  1234.5" (two blanks), and -30
// gives "Prota.Left: -30".
QString textoDeLectura(TwipsVentana left) {
    return QStringLiteral("Prota.Left: ") + (left >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(double(float(left)), 'g', 7);
}

// Any side other than Derecha gets the left direction.
const Paseo::Sentido &Paseo::sentido(Lado lado) { return lado == Lado::Derecha ? kDerecha : kIzquierda; }

namespace {

// True when a has reached or passed b going that way.
template <class S>
bool alcanza(const S &s, TwipsVentana a, TwipsVentana b) {
    // Equality counts as reached. Going left (signo -1) with a = 100 and b = 120: -100 >= -120
    // holds, so 100 has passed 120 leftwards.
    return s.signo * a >= s.signo * b;
}

// One direction's walking frames: standing, then mid-stride, in turn.
struct Animacion {
    // The opposite direction's frame timer, switched off whenever this one animates, so at most
    // one set of walking frames runs.
    Reloj otra;
    Fotograma parado, zancada;
};
// The frames facing right, then facing left.
const Animacion kMirandoDerecha = {Reloj::FotogramasIzquierda, Fotograma::ParadoDerecha, Fotograma::ZancadaDerecha};
const Animacion kMirandoIzquierda = {Reloj::FotogramasDerecha, Fotograma::ParadoIzquierda, Fotograma::ZancadaIzquierda};

}  // namespace

void Paseo::ponerLeft(TwipsVentana left) { left_ = left; }

void Paseo::ponerFotograma(Fotograma f) { fotograma_ = f; }

// Both stride phases go back to false, so the next frame tick shows the standing frame first. The
// timers and the screen are not touched.
void Paseo::colocar(TwipsVentana left, TwipsVentana top) {
    top_ = top;
    ponerLeft(left);
    zancadaDerecha_ = zancadaIzquierda_ = false;
    ponerFotograma(Fotograma::ParadoDerecha);
}

// Left and the frame stay as they were; the arrival that follows sets them.
void Paseo::empezar(const Inicio &inicio) {
    top_ = inicio.top;
    zancadaDerecha_ = zancadaIzquierda_ = false;
}

// cargando_ is cleared only when this arrow's timer was actually running. Stopping an arrow that
// was idle leaves the loading flag as it was.
void Paseo::pararFlecha(Reloj flecha) {
    if (!encendido(flecha))
        return;
    encender(flecha, false);
    cargando_ = false;  // it stood in for the walk
}

// Both frame timers and both arrows stop before the Paseo timer starts. The next Paseo tick picks
// the direction by comparing this whole-number Left with left_.
void Paseo::caminarA(int destino) {
    encender(Reloj::FotogramasDerecha, false);
    encender(Reloj::FotogramasIzquierda, false);
    pararFlecha(Reloj::FlechaDerecha);
    pararFlecha(Reloj::FlechaIzquierda);
    encender(Reloj::Paseo, true);
    destino_ = destino;
}

void Paseo::caminarHacia(TwipsEscena x) {
    caminarA(int(std::nearbyint(float(x))));
}  // a half goes to the even neighbour
// The corpse's stopping point is truncated toward zero by the int conversion: 99.7 becomes 99.
void Paseo::caminarAlMuerto() { caminarA(int(float(mundo_.muerto.parada))); }

// Turning off the Paseo timer ends any click-walk. The opposite arrow goes through pararFlecha, so
// the loading flag clears only if that arrow was running. This arrow's timer is simply switched
// on; if it already ran, it keeps running and its loading flag stays.
void Paseo::flecha(Lado lado) {
    const Sentido &otro = sentido(lado == Lado::Derecha ? Lado::Izquierda : Lado::Derecha);
    encender(Reloj::FotogramasDerecha, false);
    encender(Reloj::Paseo, false);
    encender(Reloj::FotogramasIzquierda, false);
    pararFlecha(otro.flecha);
    encender(sentido(lado).flecha, true);
}

// Every arrival, by an arrow, a door or a set-up: every walk over, the
// detective standing at that Left facing that way, the screen on show.
void Paseo::llegar(const Llegada &l) {
    // The arrows go through pararFlecha rather than a plain switch-off, so an unseen arrow walk
    // also drops its loading panel.
    for (Reloj r : {Reloj::Paseo, Reloj::FotogramasDerecha, Reloj::FotogramasIzquierda})
        encender(r, false);
    pararFlecha(Reloj::FlechaDerecha);
    pararFlecha(Reloj::FlechaIzquierda);
    ponerFotograma(l.parado);
    estado_.pantalla = l.pantalla;
    ponerLeft(l.left);
    // A null cambios (Llegada's default) changes nothing. Any change to a control other than the
    // corpse is ignored here.
    if (l.cambios)
        for (const Cambio &c : *l.cambios)
            if (c.mando == Mando::Muerto)  // the only control a way in may change
                estado_.muerto = c.visible;
}

// Stops the walk and that direction's frames, and leaves the standing frame facing the way he
// went.
void Paseo::parar(const Sentido &s) {
    encender(Reloj::Paseo, false);
    encender(s.fotogramas, false);
    ponerFotograma(s.parado);
}

// With a step of 60, Left 1000 and destination 1100, the ticks give 1060 and then 1120, where
// alcanza stops the walk; the overshoot is kept, not snapped back to 1100. The bound check runs
// afterwards either way. If the right bound is 1100, Left is clamped to 1100, and parar may then
// run twice, which is harmless.
void Paseo::andar(const Sentido &s, const Limites &lim) {
    encender(s.fotogramas, true);
    ponerLeft(left_ + s.signo * float(ajustes_.paso()));
    if (alcanza(s, left_, float(destino_)))
        parar(s);
    if (alcanza(s, left_, lim.*s.limite)) {
        ponerLeft(lim.*s.limite);
        parar(s);
    }
}

// The next screen, through the exit that way, with the controls it shows
// or hides; nothing where no exit leads that way.
std::optional<Llegada> Paseo::salidaHacia(const Sentido &s) const {
    // A screen the world lacks, or an exit whose destino is 0, means there is no way out on that
    // side.
    const Pantalla *p = mundo_.pantalla(estado_.pantalla);
    if (!p || (p->*s.salida).destino == 0)
        return std::nullopt;
    const Salida &salida = p->*s.salida;
    // The arrival points into the world's own exit changes, so it is only good while the Mundo
    // lives. He arrives facing the way he walked.
    return Llegada{salida.destino, salida.llegada, s.parado, &salida.cambios};
}

// lectura_ records Left before the step, and it is recorded even when there is no exit. Each tick
// takes one step. The detective, if hidden, turns on the loading panel. The arrival is returned
// only once Left reaches the world's edge on that side; until then the timer keeps ticking.
std::optional<Llegada> Paseo::pasoDeFlecha(Lado lado) {
    const Sentido &s = sentido(lado);
    lectura_ = left_;
    const std::optional<Llegada> llegada = salidaHacia(s);
    if (!llegada)
        return std::nullopt;  // no way out: the timer idles
    encender(s.fotogramas, true);
    ponerLeft(left_ + s.signo * float(ajustes_.paso()));
    if (!visible_)
        cargando_ = true;
    if (!alcanza(s, left_, mundo_.*s.borde))
        return std::nullopt;
    return llegada;
}

// Moves nothing: it gives only the arrival that the walk's last step would reach.
std::optional<Llegada> Paseo::cruzar(Lado lado) const { return salidaHacia(sentido(lado)); }

// The phase flips on each tick. With it false, the standing frame shows and the phase becomes
// true; on the next tick the stride shows and the phase goes back to false. Each direction keeps
// its own phase.
void Paseo::animar(Reloj fotogramas) {
    const bool derecha = fotogramas == Reloj::FotogramasDerecha;
    const Animacion &a = derecha ? kMirandoDerecha : kMirandoIzquierda;
    bool &tocaZancada = derecha ? zancadaDerecha_ : zancadaIzquierda_;
    encender(a.otra, false);
    ponerFotograma(tocaZancada ? a.zancada : a.parado);
    tocaZancada = !tocaZancada;
}

std::optional<Llegada> Paseo::tic(Reloj r) {
    switch (r) {
    case Reloj::Paseo: {
        // If the screen is missing, the tick does nothing. The >= test comes first, so when the
        // destination equals Left the right branch runs: one step right is taken before andar
        // stops the walk.
        if (const Pantalla *p = mundo_.pantalla(estado_.pantalla)) {
            if (float(destino_) >= left_)
                andar(kDerecha, p->limites);
            else if (float(destino_) <= left_)
                andar(kIzquierda, p->limites);
        }
        return std::nullopt;
    }
    // Frame timers only change the picture; they never move Left.
    case Reloj::FotogramasDerecha:
    case Reloj::FotogramasIzquierda: animar(r); return std::nullopt;
    case Reloj::FlechaDerecha: return pasoDeFlecha(Lado::Derecha);
    case Reloj::FlechaIzquierda: return pasoDeFlecha(Lado::Izquierda);
    }
    return std::nullopt;
}

}  // namespace nucleo
