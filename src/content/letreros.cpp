// SPDX-License-Identifier: GPL-3.0-or-later
// What each window shows and says of its own.
#include "letreros.h"

#include "textos.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace contenido {

// Tables keep the hand layout that reads like a table.
// clang-format off
// Each control as the layout stacks it: its name, caption and name for a screen reader.
const std::vector<LetrerosDeVentana> letreros = {
    {"Primero", "Detective Telmurcio", {
        {"botonMostrar", "On", "Mostrar al detective"},
        {"botonOcultar", "Off", "Ocultar al detective"},
        {"botonSalir", nullptr, "Salir"},
        {"botonHistoria", nullptr, "Historia"},
        {"botonJugar", nullptr, "Jugar"},
        {"botonMenos", "-", "Menos velocidad"},
        {"botonMas", "+", "Más velocidad"},
        {"listaVelocidad", nullptr, "Velocidad"},
        {"rotuloVisible", "Protagonista Visible"},
        {"credito", credito},
        {"propiedad", propiedad},
        {"titulo", "\"DETECTIVE TELMURCIO\""},
        {"ayuda", ayudaMenu},
    }},
    {"YasTa", "Fin del Juego", {
        {"botonFin", "Fin", "Terminar el juego"},
        {"epilogo", epilogo},
        {"enhorabuena", "¡Enhorabuena!. Te has pasado el juego"},
    }},
    {"Juego", "Detective Telmurcio", {
        {"botonContinuar", nullptr, "Continuar"},
        {"lecturaLeft", "Prota.Left", "Posición del detective"},
        {"flechaIzquierda", nullptr, "Caminar a la izquierda"},
        {"flechaDerecha", nullptr, "Caminar a la derecha"},
        {"botonMenu", nullptr, "Menú"},
        {"frase", nullptr, "Frase"},        // the sentence being built
        {"nombreCosa"},                     // the thing under the pointer
        {"lugar"},                          // the place, a moment on arrival
        {"ayuda", ayudaJuego},
        {"mensajes", nullptr, "Mensajes"},
        {"inventario", nullptr, "Inventario"},
    }},
};
// clang-format on

const LetrerosDeVentana &letrerosDe(const char *ventana) {
    for (const LetrerosDeVentana &v : letreros)
        if (std::strcmp(v.ventana, ventana) == 0)
            return v;
    throw std::logic_error(std::string("no texts for the window ") + ventana);
}

const Letrero *letreroDe(const LetrerosDeVentana &ventana, const char *control) {
    for (const Letrero &l : ventana.controles)
        if (std::strcmp(l.control, control) == 0)
            return &l;
    return nullptr;
}

}  // namespace contenido
