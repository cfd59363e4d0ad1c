// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow buttons: a walk to the screen's edge, one step per tick, and the
// passage to the neighbouring screen of the travel graph.
#include "viajes.h"

#include "../app/aplicacion.h"
#include "../app/primero.h"
#include "juego.h"

namespace {

// Something a passage shows or hides besides the sprite and the background.
struct Extra {
    tk::Imagen *Juego::*control = nullptr;
    bool visible = false;
};

// One exit of a screen: where it leads, where the sprite stands on arrival and
// what else changes. `tarde`: the extras come after the loading panel goes.
struct Salida {
    int16_t destino = 0;  // 0: no exit
    float llegada = 0;
    Extra extras[2] = {};
    bool tarde = false;
};

struct Pantalla {
    Salida adelante, atras;
};

constexpr Extra mostrar(tk::Imagen *Juego::*c) { return {c, true}; }
constexpr Extra ocultar(tk::Imagen *Juego::*c) { return {c, false}; }

// The travel graph, by screen 1..11.
const Pantalla grafo[12] = {
    {},
    /* 1 */ {{4, 800}, {2, 8000, {ocultar(&Juego::Image4)}}},
    /* 2 */ {{1, 4000, {mostrar(&Juego::Image4)}}, {}},
    /* 3 */ {{}, {1, 4000, {ocultar(&Juego::Muerto), mostrar(&Juego::Image2)}}},
    /* 4 */ {{5, 600, {mostrar(&Juego::Image4)}}, {1, 4000}},
    /* 5 */ {{6, 600, {ocultar(&Juego::Image2)}}, {4, 8000}},
    /* 6 */ {{}, {5, 8000, {mostrar(&Juego::Image2)}}},
    /* 7 */ {{}, {6, 8000}},
    /* 8 */ {{}, {7, 8000}},
    /* 9 */ {{}, {7, 6000}},
    /* 10 */ {{}, {5, 8000, {mostrar(&Juego::Image2)}, true}},
    /* 11 */ {{}, {10, 8000}},
};

// One arrow direction: +1 forward (right), -1 backward (left).
struct Sentido {
    float signo;
    float borde;  // the edge: a Left at or past it leaves the screen
    std::unique_ptr<tk::Temporizador> Juego::*flecha;
    std::unique_ptr<tk::Temporizador> Juego::*animacion;
    tk::Imagen *Juego::*parado;
    Salida Pantalla::*salida;
};

const Sentido adelante = {+1, 8500, &Juego::TimerBotonDelante, &Juego::TimerAndando, &Juego::Prota1,
                          &Pantalla::adelante};
const Sentido atras = {-1, 700, &Juego::TimerBotonDetras, &Juego::AndandoAtras, &Juego::Prota3, &Pantalla::atras};

void ponerExtras(Juego &j, const Salida &s) {
    for (const Extra &e : s.extras)
        if (e.control)
            (j.*e.control)->setVisible(e.visible);
}

void llegar(Juego &j, const Sentido &s, const Salida &salida) {
    (j.*s.flecha)->setEnabled(false);
    (j.*s.animacion)->setEnabled(false);
    j.Image3->setPicture(*(j.*s.parado));
    j.pantalla = salida.destino;
    j.Image1->setPicture(*j.Fondo(salida.destino));
    j.Image3->setLeft(salida.llegada);
    if (!salida.tarde)
        ponerExtras(j, salida);
    j.Cargando->setVisible(false);
    if (salida.tarde)
        ponerExtras(j, salida);
}

void paso(Juego &j, const Sentido &s) {
    const float left = j.Image3->left();
    j.Label2->setCaption(QStringLiteral("Prota.Left: ") + (left >= 0 ? QStringLiteral(" ") : QString()) +
                         QString::number(double(left), 'g', 7));
    if (j.pantalla < 1 || j.pantalla > 11)
        return;
    const Salida &salida = grafo[j.pantalla].*s.salida;
    if (salida.destino == 0)
        return;
    (j.*s.animacion)->setEnabled(true);
    j.Image3->setLeft(j.Image3->left() + s.signo * float(j.app().primero().Numero));
    if (!j.Image3->visible())
        j.Cargando->setVisible(true);
    if (s.signo * j.Image3->left() >= s.signo * s.borde)
        llegar(j, s, salida);
}

void empezar(Juego &j, const Sentido &s, const Sentido &otro) {
    j.ApagarVerbos();
    j.TimerAndando->setEnabled(false);
    j.Timer1->setEnabled(false);
    j.AndandoAtras->setEnabled(false);
    viajes::parar(j, *(j.*otro.flecha));
    (j.*s.flecha)->setEnabled(true);
}

}  // namespace

void viajes::parar(Juego &j, tk::Temporizador &flecha) {
    if (!flecha.enabled())
        return;
    flecha.setEnabled(false);
    j.Cargando->setVisible(false);
}

int viajes::salida(int pantalla, bool adelante) {
    if (pantalla < 1 || pantalla > 11)
        return 0;
    return adelante ? grafo[pantalla].adelante.destino : grafo[pantalla].atras.destino;
}

void Juego::Image2_Click() { empezar(*this, adelante, atras); }
void Juego::Image4_Click() { empezar(*this, atras, adelante); }
void Juego::TimerBotonDelante_Timer() { paso(*this, adelante); }
void Juego::TimerBotonDetras_Timer() { paso(*this, atras); }
