// SPDX-License-Identifier: GPL-3.0-or-later
#include "disenos.h"

#include <algorithm>
#include <cmath>

namespace dibujos {

namespace {
constexpr Fuente arial(float pt, bool negrita = false) { return {"Arial", pt, negrita}; }
constexpr Fuente msSans(float pt, bool negrita = false, bool subrayada = false) {
    return {"MS Sans Serif", pt, negrita, false, subrayada};
}
}  // namespace

QRgb colorDeSistema(int indice) {
    switch (indice) {
    case 5: return qRgb(255, 255, 255);  // window background
    case 6:                              // window frame
    case 8:                              // window text
    case 23: return qRgb(0, 0, 0);       // tooltip text
    case 0:                              // scroll bar
    case 15:                             // button face
    case 19:                             // inactive title-bar text
    default: return qRgb(212, 208, 200);
    }
}

// Tables keep the hand layout that reads like a table.
// clang-format off
using enum TipoDeControl;

// Main menu.
const DisenoDeVentana primero = {
    .nombre = "Primero",
    .ancho = 6015, .alto = 3570,
    .fija = true,
    .fondo = sistema(19),
    .controles = {
        {"botonMostrar", Boton, 4920, 2520, 735, 375},
        {"botonOcultar", Boton, 3960, 2520, 735, 375},
        {"botonSalir", BotonDibujo, 120, 1800, 1455, 735, true, {}, porDefecto, porDefecto, "salir"},
        {"botonHistoria", BotonDibujo, 120, 960, 1455, 735, true, {}, porDefecto, porDefecto, "historia"},
        {"botonJugar", BotonDibujo, 120, 120, 1455, 735, true, {}, porDefecto, porDefecto, "jugar"},
        {"botonMenos", Boton, 4440, 1680, 375, 375},
        {"botonMas", Boton, 3360, 1680, 375, 375},
        {"listaVelocidad", Lista, 3840, 1680, 495, 255},
        {"rotuloVisible", Etiqueta, 1920, 2520, 1935, 375, true, arial(9.75f, true), sistema(23)},
        {"lineaIzquierda", Linea, 1800, 3000, 1800, 2400},
        {"lineaDerecha", Linea, 5760, 3000, 5760, 2400},
        {"lineaAbajo", Linea, 1800, 3000, 5760, 3000},
        {"lineaArriba", Linea, 1800, 2400, 5760, 2400},
        {"lineaDivisoria", Linea, 4800, 2400, 4800, 3000},
        {"credito", Etiqueta, 1680, 600, 3495, 375, true, arial(11.25f), sistema(23)},
        {"propiedad", Etiqueta, 1680, 240, 4215, 375, true, arial(12, true), sistema(23)},
        {"dibujoVelocidad", Imagen, 2640, 1200, 2415, 405, true, {}, porDefecto, porDefecto, "velocidad"},
        {"titulo", Etiqueta, 120, 3120, 3975, 495, true, {"Arial Black", 12, true, true}, sistema(23)},
        // Between the speed row and the box: what the game's keys F1 and F3 do.
        {"ayuda", Etiqueta, 1800, 2085, 3960, 285, true, arial(9), sistema(23)},
    },
    .tabulacion = {"titulo", "listaVelocidad", "botonMas", "botonMenos", "propiedad", "credito", "botonJugar",
                   "botonHistoria", "botonSalir", "botonOcultar", "botonMostrar", "rotuloVisible"},
};

// End-of-game window.
const DisenoDeVentana yasta = {
    .nombre = "YasTa",
    .ancho = 6495, .alto = 2730,
    .fija = false,
    .fondo = sistema(15),
    .controles = {
        {"botonFin", Boton, 5160, 2280, 1095, 375},
        {"epilogo", Etiqueta, 1200, 600, 4935, 1575},
        {"enhorabuena", Etiqueta, 1320, 120, 4815, 375, true, msSans(12, true, true)},
        {"retrato", Imagen, 240, 240, 900, 1950, true, {}, porDefecto, porDefecto, "prota1"},
    },
    .tabulacion = {"enhorabuena", "epilogo", "botonFin"},
};

// Game window. Scene, buttons and labels in stacking order, then the lists.
// The verb buttons are the verb table's, laid out in `barraVerbos`.
const DisenoDeVentana juego = {
    .nombre = "Juego",
    .ancho = 10455, .alto = 7500,
    .fija = true,
    .fondo = rgb(0, 0, 0),
    .controles = {
        {"cargando", Imagen, 3480, 1560, 2070, 1425, false, {}, porDefecto, porDefecto, "cargando"},
        {"botonContinuar", Imagen, 8280, 4560, 1935, 405, false, {}, porDefecto, porDefecto, "sconversacion"},
        // Placed where the content lays the corpse (the world's `muerto`).
        {"muerto", Imagen, 0, 0, 0, 0, false, {}, porDefecto, porDefecto, "muerto"},
        // Never shown: a name of its own keeps its readings from assistive technology.
        {"lecturaLeft", Etiqueta, 2520, 360, 2055, 255, false},
        {"flechaIzquierda", Imagen, 8400, 4440, 750, 795, true, {}, porDefecto, porDefecto, "flecha_izquierda"},
        {"flechaDerecha", Imagen, 9360, 4440, 750, 795, true, {}, porDefecto, porDefecto, "flecha_derecha"},
        {"botonMenu", Imagen, 240, 5760, 1500, 360, true, {}, porDefecto, porDefecto, "elmenu"},
        {"detective", Imagen, 1200, 2400, 1215, 1455, true, {}, porDefecto, porDefecto, "prota1"},
        {"frase", Etiqueta, 2160, 5760, 6015, 375, true, msSans(9.75f, true), porDefecto, sistema(19)},
        {"nombreCosa", Etiqueta, 120, 5880, 1455, 375, true, msSans(9.75f, true), sistema(8), sistema(0)},
        {"escena", ImagenEstirada, nucleo::kEscenaLeft, nucleo::kEscenaTop,
         float(nucleo::kEscenaAncho), float(nucleo::kEscenaAlto)},
        // In the black, under the arrows: the place, shown a moment on arrival.
        {"lugar", Etiqueta, 8280, 5340, 2055, 900, false, arial(9.75f, true), rgb(255, 255, 255), rgb(0, 0, 0)},
        // In the black, right of the messages: what F1 and F3 do.
        {"ayuda", Etiqueta, 9450, 6360, 945, 1005, true, arial(9), rgb(255, 204, 0), rgb(0, 0, 0)},

        {"mensajes", Lista, 2160, 6360, 7215, 990, true, arial(9.75f), sistema(5), sistema(6)},
        {"inventario", Lista, 120, 6360, 1935, 1005, true, {}, sistema(5), sistema(6)},

    },
    .tabulacion = {"inventario", "nombreCosa", "frase", "mensajes", "lecturaLeft"},
};

constexpr std::array<DisenoDeTemporizador, nucleo::kRelojes> relojes = {{
    {"relojFlechaIzquierda", 1},  // Reloj::FlechaIzquierda
    {"relojFlechaDerecha", 1},    // Reloj::FlechaDerecha
    {"relojPasosIzquierda", 100}, // Reloj::FotogramasIzquierda
    {"relojPasosDerecha", 100},   // Reloj::FotogramasDerecha
    {"relojPaseo", 1},            // Reloj::Paseo
}};

constexpr std::array<const char *, nucleo::kMandos> mandos = {
    "flechaDerecha",   // Mando::FlechaDerecha
    "flechaIzquierda", // Mando::FlechaIzquierda
    "muerto",          // Mando::Muerto
    "botonContinuar",  // Mando::Continuar
    "botonMenu",       // Mando::Menu
    "cargando",        // Mando::Cargando
    "detective",       // Mando::Detective
};

// Two rows under the scene, left of the arrows: eight verbs in four columns.
const Barra barraVerbos = {.left = 120, .top = 4440, .ancho = 8055, .filas = 2, .columnas = 4,
                           .boton = {1935, 405}, .hueco = {105, 195}};
// clang-format on

static_assert(std::ranges::none_of(relojes, [](const DisenoDeTemporizador &t) { return t.nombre == nullptr; }),
              "a timer left out");
static_assert(std::ranges::none_of(mandos, [](const char *m) { return m == nullptr; }), "a control left out");

std::vector<nucleo::CajaVentana> repartir(const Barra &b, int botones) {
    using nucleo::TwipsVentana;
    // More buttons than places: more columns, each narrower, in the same width.
    const int columnas = std::max(b.columnas, (botones + b.filas - 1) / b.filas);
    const TwipsVentana paso = (b.ancho + b.hueco.ancho) / float(columnas);
    const TwipsVentana ancho = std::min(b.boton.ancho, paso - b.hueco.ancho);
    std::vector<nucleo::CajaVentana> r;
    for (int i = 0; i < botones; ++i) {
        const TwipsVentana x = b.left + float(i % columnas) * paso,
                           y = b.top + float(i / columnas) * (b.boton.alto + b.hueco.alto);
        r.push_back({x, x + ancho, y, y + b.boton.alto});
    }
    return r;
}

}  // namespace dibujos
