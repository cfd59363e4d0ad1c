// SPDX-License-Identifier: GPL-3.0-or-later
// The verb bar: eight verbs, each with its two looks, its prefix and how many
// things its sentence needs.
#include "../game/juego.h"

namespace {

struct Verbo {
    tk::Imagen *Juego::*boton;
    tk::Imagen *Juego::*encendido;  // highlighted store
    tk::Imagen *Juego::*apagado;    // plain store
    const char *prefijo;
    int16_t faltan;
};

// In the order ApagarVerbos restores them. Golpear lives in `Detener`, Eructar in `Erutar`.
const Verbo verbos[] = {
    {&Juego::Mirar, &Juego::Mirar2, &Juego::Mirar3, "Mirar ", 1},
    {&Juego::Hablar, &Juego::Hablar2, &Juego::Hablar3, "Hablar con ", 1},
    {&Juego::Usar, &Juego::Usar2, &Juego::Usar3, "Usar ", 2},
    {&Juego::Coger, &Juego::Coger2, &Juego::Coger3, "Coger ", 1},
    {&Juego::BuscarPruebas, &Juego::BuscarPruebas2, &Juego::BuscarPruebas3, "Buscar Pruebas en ", 1},
    {&Juego::Detener, &Juego::Golpear2, &Juego::Golpear3, "Golpear ", 1},
    {&Juego::Mentir, &Juego::Mentir2, &Juego::Mentir3, "Mentir a ", 1},
    {&Juego::Erutar, &Juego::Eructar2, &Juego::Eructar3, "Eructar en la Cara de ", 1},
};

// What every verb click does, with its row of the table: a new sentence.
void elegirVerbo(Juego &j, tk::Imagen *Juego::*boton) {
    for (const Verbo &v : verbos) {
        if (v.boton != boton)
            continue;
        j.ApagarVerbos();
        j.acciones->setCaption(QString::fromUtf8(v.prefijo));
        j.Faltan = v.faltan;
        j.resultado->clear();
        (j.*v.boton)->setPicture(*(j.*v.encendido));
        return;
    }
}

}  // namespace

void Juego::Mirar_Click() { elegirVerbo(*this, &Juego::Mirar); }
void Juego::Hablar_Click() { elegirVerbo(*this, &Juego::Hablar); }
void Juego::Usar_Click() { elegirVerbo(*this, &Juego::Usar); }
void Juego::Coger_Click() { elegirVerbo(*this, &Juego::Coger); }
void Juego::BuscarPruebas_Click() { elegirVerbo(*this, &Juego::BuscarPruebas); }
void Juego::Detener_Click() { elegirVerbo(*this, &Juego::Detener); }
void Juego::Mentir_Click() { elegirVerbo(*this, &Juego::Mentir); }
void Juego::Erutar_Click() { elegirVerbo(*this, &Juego::Erutar); }

void Juego::ApagarVerbos() {
    for (const Verbo &v : verbos)
        (this->*v.boton)->setPicture(*(this->*v.apagado));
}

// The thing just named ends the sentence whatever the verb: the caller's
// subtraction then takes Faltan to -1, and no " con " follows.
void Juego::CerrarFrase() {
    PonerCon = 0;
    Faltan = 0;
}
