// SPDX-License-Identifier: GPL-3.0-or-later
// Assembling the world from its tables. Built inside the function, so the
// order in which the tables' files are initialised never matters.
#include "contenido.h"

namespace contenido {

// Tables keep the hand layout that reads like a table.
// clang-format off
const nucleo::Mundo &mundo() {
    static const nucleo::Mundo m{
        .pantallas = pantallas,
        .globales = globales,
        .verbos = verbos,
        .charlas = charlas,
        .detective = "Telmurcio",
        .comodines = comodines,
        .mentiras = mentiras,
        .negativas = negativas,
        // The corpse on the bar's floor: a click walks the detective to 6020.
        // Its picture stands on its box in the scene, which takes the clicks.
        .muerto = {.nombre = "Muerto", .parada = 6020, .muestraX = 4980, .muestraY = 1860,
                   .caja = {.izquierda = 4320, .derecha = 6090, .arriba = 2400, .abajo = 3585}},
        .inicio = {.pantalla = 1, .left = 3080, .top = 2100, .mensaje = "...¿Que hago ahora?.", .objeto = "Placa"},
        // An arrow walk leaves the screen once the detective's Left reaches these.
        .bordeDerecho = 8500,
        .bordeIzquierdo = 700,
        .pistas = pistas,
        .yaLoTienes = "Mejor no.",
        .sinLugar = "Pantalla %1",
    };
    return m;
}

// clang-format on
}  // namespace contenido
