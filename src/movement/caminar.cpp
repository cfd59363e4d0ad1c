// SPDX-License-Identifier: GPL-3.0-or-later
// Click-to-walk: one step of Timer1 towards Destino, clamped to the screen's
// bounds, and the two animation timers that alternate the walking frames.
#include "caminar.h"

#include "../app/aplicacion.h"
#include "../app/primero.h"
#include "../game/juego.h"
#include "../game/viajes.h"

#include <cmath>

namespace caminar {

const Limites limites[12] = {
    {},              // no screen 0
    {600, 8500},     // 1
    {600, 8500},     // 2
    {600, 3500},     // 3
    {600, 8500},     // 4
    {600, 8500},     // 5
    {600, 8500},     // 6
    {600, 8500},     // 7
    {600, 7500},     // 8
    {600, 7500},     // 9
    {600, 8500},     // 10
    {600, 5500},     // 11
};

}  // namespace caminar

namespace {

// One direction of the click-walk: +1 right, -1 left.
struct Sentido {
    float signo;
    std::unique_ptr<tk::Temporizador> Juego::*animacion;
    tk::Imagen *Juego::*parado;
    float caminar::Limites::*limite;
};

const Sentido derecha = {+1, &Juego::TimerAndando, &Juego::Prota1, &caminar::Limites::derecha};
const Sentido izquierda = {-1, &Juego::AndandoAtras, &Juego::Prota3, &caminar::Limites::izquierda};

// True when a has reached or passed b going that way.
bool alcanza(const Sentido &s, float a, float b) { return s.signo * a >= s.signo * b; }

void parar(Juego &j, const Sentido &s) {
    j.Timer1->setEnabled(false);
    (j.*s.animacion)->setEnabled(false);
    j.Image3->setPicture(*(j.*s.parado));
}

void dar(Juego &j, const Sentido &s, const caminar::Limites &lim) {
    (j.*s.animacion)->setEnabled(true);
    j.Image3->setLeft(j.Image3->left() + s.signo * float(j.app().primero().Numero));
    if (alcanza(s, j.Image3->left(), float(j.Destino)))
        parar(j, s);
    if (alcanza(s, j.Image3->left(), lim.*s.limite)) {
        j.Image3->setLeft(lim.*s.limite);
        parar(j, s);
    }
}

// One direction of the walking frames: standing, then mid-stride, in turn.
struct Animacion {
    std::unique_ptr<tk::Temporizador> Juego::*otra;
    int16_t Juego::*paso;
    tk::Imagen *Juego::*parado;
    tk::Imagen *Juego::*zancada;
};

const Animacion andando = {&Juego::AndandoAtras, &Juego::PasoAndando, &Juego::Prota1, &Juego::Prota2};
const Animacion atras = {&Juego::TimerAndando, &Juego::PasoAtras, &Juego::Prota3, &Juego::Prota4};

void fotograma(Juego &j, const Animacion &a) {
    (j.*a.otra)->setEnabled(false);
    int16_t &paso = j.*a.paso;
    if (paso == 0) {
        j.Image3->setPicture(*(j.*a.parado));
        paso = -1;
    } else {
        j.Image3->setPicture(*(j.*a.zancada));
        paso = 0;
    }
}

}  // namespace

void Juego::Timer1_Timer() {
    if (pantalla < 1 || pantalla > 11)
        return;
    const caminar::Limites &lim = caminar::limites[pantalla];
    if (float(Destino) >= Image3->left())
        dar(*this, derecha, lim);
    else if (float(Destino) <= Image3->left())
        dar(*this, izquierda, lim);
}

void Juego::TimerAndando_Timer() { fotograma(*this, andando); }
void Juego::AndandoAtras_Timer() { fotograma(*this, atras); }

void Juego::CaminarHacia(float x) {
    TimerAndando->setEnabled(false);
    AndandoAtras->setEnabled(false);
    viajes::parar(*this, *TimerBotonDelante);
    viajes::parar(*this, *TimerBotonDetras);
    Timer1->setEnabled(true);
    Destino = int16_t(std::nearbyint(x));  // a half goes to the even neighbour
}

void Juego::CaminarAlMuerto() {
    TimerAndando->setEnabled(false);
    AndandoAtras->setEnabled(false);
    viajes::parar(*this, *TimerBotonDelante);
    viajes::parar(*this, *TimerBotonDetras);
    Timer1->setEnabled(true);
    Destino = 6020;
}
