// SPDX-License-Identifier: GPL-3.0-or-later
#include "disenos.h"

namespace disenos {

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

using enum Tipo;

// Main menu.
const Ventana primero = {
    .nombre = "Primero",
    .caption = "Detective Telmurcio",
    .ancho = 6015, .alto = 3570,
    .fija = true,
    .fondo = sistema(19),
    .controles = {
        {"ProtaOn", Boton, 4920, 2520, 735, 375, true, "On", {}, porDefecto, porDefecto, nullptr,
         "Mostrar al detective"},
        {"ProtaOff", Boton, 3960, 2520, 735, 375, true, "Off", {}, porDefecto, porDefecto, nullptr,
         "Ocultar al detective"},
        {"Command3", BotonDibujo, 120, 1800, 1455, 735, true, nullptr, {}, porDefecto, porDefecto, "salir", "Salir"},
        {"Command2", BotonDibujo, 120, 960, 1455, 735, true, nullptr, {}, porDefecto, porDefecto, "historia",
         "Historia"},
        {"Command1", BotonDibujo, 120, 120, 1455, 735, true, nullptr, {}, porDefecto, porDefecto, "jugar", "Jugar"},
        {"Command5", Boton, 4440, 1680, 375, 375, true, "-", {}, porDefecto, porDefecto, nullptr, "Menos velocidad"},
        {"Command4", Boton, 3360, 1680, 375, 375, true, "+", {}, porDefecto, porDefecto, nullptr, "Más velocidad"},
        {"List1", Lista, 3840, 1680, 495, 255, true, nullptr, {}, porDefecto, porDefecto, nullptr, "Velocidad"},
        {"Label4", Etiqueta, 1920, 2520, 1935, 375, true, "Protagonista Visible", arial(9.75f, true), sistema(23)},
        {"Line5", Linea, 1800, 3000, 1800, 2400},
        {"Line4", Linea, 5760, 3000, 5760, 2400},
        {"Line3", Linea, 1800, 3000, 5760, 3000},
        {"Line2", Linea, 1800, 2400, 5760, 2400},
        {"Line1", Linea, 4800, 2400, 4800, 3000},
        {"Label3", Etiqueta, 1680, 600, 3495, 375, true, nullptr, arial(11.25f), sistema(23)},
        {"Label2", Etiqueta, 1680, 240, 4215, 375, true, nullptr, arial(12, true), sistema(23)},
        {"Image1", Imagen, 2640, 1200, 2415, 405, true, nullptr, {}, porDefecto, porDefecto, "velocidad"},
        {"Label1", Etiqueta, 120, 3120, 3975, 495, true, "\"DETECTIVE TELMURCIO\"", {"Arial Black", 12, true, true},
         sistema(23)},
    },
    .tabulacion = {"Label1", "List1", "Command4", "Command5", "Label2", "Label3", "Command1", "Command2", "Command3",
                   "ProtaOff", "ProtaOn", "Label4"},
};

// End-of-game window.
const Ventana yasta = {
    .nombre = "YasTa",
    .caption = "Fin del Juego",
    .ancho = 6495, .alto = 2730,
    .fija = false,
    .fondo = sistema(15),
    .controles = {
        {"Command1", Boton, 5160, 2280, 1095, 375, true, "Fin", {}, porDefecto, porDefecto, nullptr,
         "Terminar el juego"},
        {"Label2", Etiqueta, 1200, 600, 4935, 1575},
        {"Label1", Etiqueta, 1320, 120, 4815, 375, true, "¡Enhorabuena!. Te has pasado el juego", msSans(12, true, true)},
        {"Image1", Imagen, 240, 240, 900, 1950, true, nullptr, {}, porDefecto, porDefecto, "prota1"},
    },
    .tabulacion = {"Label1", "Label2", "Command1"},
};

// Game window. Scene, buttons and labels in stacking order, then the lists and
// the hidden picture stores.
const Ventana juego = {
    .nombre = "Juego",
    .caption = "Detective Telmurcio",
    .ancho = 10455, .alto = 7500,
    .fija = true,
    .fondo = rgb(0, 0, 0),
    .controles = {
        {"Cargando", Imagen, 3480, 1560, 2070, 1425, false, nullptr, {}, porDefecto, porDefecto, "cargando"},
        {"Sconversacion", Imagen, 8280, 4560, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "sconversacion",
         "Continuar"},
        {"Muerto", Imagen, 4440, 2520, 1770, 1185, false, nullptr, {}, porDefecto, porDefecto, "muerto"},
        {"Erutar", Imagen, 6240, 5040, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "eructar3", "Eructar"},
        {"Mentir", Imagen, 4200, 5040, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "mentir3", "Mentir"},
        {"Detener", Imagen, 2160, 5040, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "golpear3", "Golpear"},
        {"BuscarPruebas", Imagen, 120, 5040, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "buscarpruebas3",
         "Buscar pruebas"},
        {"Label2", Etiqueta, 2520, 360, 2055, 255, false, "Prota.Left"},
        {"Image4", Imagen, 8400, 4440, 750, 795, true, nullptr, {}, porDefecto, porDefecto, "flecha_izquierda",
         "Caminar a la izquierda"},
        {"Image2", Imagen, 9360, 4440, 750, 795, true, nullptr, {}, porDefecto, porDefecto, "flecha_derecha",
         "Caminar a la derecha"},
        {"ElMenu", Imagen, 240, 5760, 1500, 360, true, nullptr, {}, porDefecto, porDefecto, "elmenu", "Menú"},
        {"Label1", Etiqueta, 360, 360, 2055, 255, false},
        {"Usar", Imagen, 4200, 4440, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "usar3", "Usar"},
        {"Hablar", Imagen, 2160, 4440, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "hablar3", "Hablar"},
        {"Coger", Imagen, 6240, 4440, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "coger3", "Coger"},
        {"Mirar", Imagen, 120, 4440, 1935, 405, true, nullptr, {}, porDefecto, porDefecto, "mirar3", "Mirar"},
        {"Image3", Imagen, 1200, 2400, 1215, 1455},
        {"Perro", Imagen, 5400, 3000, 1215, 1095, false},
        {"acciones", Etiqueta, 2160, 5760, 6015, 375, true, nullptr, msSans(9.75f, true), porDefecto, sistema(19),
         nullptr, "Frase"},
        {"muestra", Etiqueta, 120, 5880, 1455, 375, true, nullptr, msSans(9.75f, true), sistema(8), sistema(0)},
        {"Image1", ImagenEstirada, 120, 120, 9075, 4155},

        {"resultado", Lista, 2160, 6360, 7215, 990, true, nullptr, arial(9.75f), sistema(5), sistema(6), nullptr,
         "Mensajes"},
        {"objetos", Lista, 120, 6360, 1935, 1005, true, nullptr, {}, sistema(5), sistema(6), nullptr, "Inventario"},

        // Verb looks: "2" highlighted, "3" plain, each at its verb's place.
        {"Mirar2", Imagen, 120, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "mirar2"},
        {"Mirar3", Imagen, 120, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "mirar3"},
        {"Hablar2", Imagen, 2160, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "hablar2"},
        {"Hablar3", Imagen, 2160, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "hablar3"},
        {"Usar2", Imagen, 4200, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "usar2"},
        {"Usar3", Imagen, 4200, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "usar3"},
        {"Coger2", Imagen, 6240, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "coger2"},
        {"Coger3", Imagen, 6240, 4440, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "coger3"},
        {"BuscarPruebas2", Imagen, 120, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "buscarpruebas2"},
        {"BuscarPruebas3", Imagen, 120, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "buscarpruebas3"},
        {"Golpear2", Imagen, 2160, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "golpear2"},
        {"Golpear3", Imagen, 2160, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "golpear3"},
        {"Mentir2", Imagen, 4200, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "mentir2"},
        {"Mentir3", Imagen, 4200, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "mentir3"},
        {"Eructar2", Imagen, 6240, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "eructar2"},
        {"Eructar3", Imagen, 6240, 5040, 1935, 405, false, nullptr, {}, porDefecto, porDefecto, "eructar3"},

        // Backgrounds of screens 1 to 11.
        {"Uno", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "uno"},
        {"Dos", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "dos"},
        {"Tres", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "tres"},
        {"Cuatro", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "cuatro"},
        {"Cinco", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "cinco"},
        {"Seis", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "seis"},
        {"Siete", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "siete"},
        {"Ocho", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "ocho"},
        {"Nueve", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "nueve"},
        {"Diez", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "diez"},
        {"Once", Imagen, 240, 240, 10005, 4170, false, nullptr, {}, porDefecto, porDefecto, "once"},

        // The detective's frames.
        {"Prota1", Imagen, 6600, 480, 900, 1950, false, nullptr, {}, porDefecto, porDefecto, "prota1"},
        {"Prota2", Imagen, 6000, 480, 900, 1950, false, nullptr, {}, porDefecto, porDefecto, "prota2"},
        {"Prota3", Imagen, 7320, 480, 900, 1950, false, nullptr, {}, porDefecto, porDefecto, "prota3"},
        {"Prota4", Imagen, 5160, 480, 900, 1950, false, nullptr, {}, porDefecto, porDefecto, "prota4"},
    },
    .tabulacion = {"objetos", "muestra", "acciones", "resultado", "Label1", "Label2"},
    .temporizadores = {
        {"TimerBotonDetras", 1},
        {"TimerBotonDelante", 1},
        {"AndandoAtras", 100},
        {"TimerAndando", 100},
        {"Timer1", 1},
    },
};

}  // namespace disenos
