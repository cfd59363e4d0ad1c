// SPDX-License-Identifier: CC-BY-SA-4.0
// The menu's, the end window's and the screen reader's own texts.
#include "textos.h"

namespace contenido {

// Tables keep the hand layout that reads like a table.
// clang-format off
const char *const historia =
    "El dueño de un bar de carretera ha llamado a la policía para avisar de que hay un muerto "
    "dentro de su bar. No vio ni el asesinato ni al asesino, porque en ese momento estaba "
    "en el váter. Cuando salió, se encontró el cadáver de Jim el Chungo tirado en mitad del bar. "
    "Tu misión es investigar el asesinato y dar con el culpable, ¡así que mueve el culo, detective!";

// Adjacent literals join into one paragraph with no newline; each piece ends in a space so the
// words stay apart.
const char *const epilogo =
    "El detective Telmurcio le dio a oler al sospechoso el Hiper Calienta Burras, la mezcla más "
    "potente jamás fabricada. En cuanto lo olió, el pobre hombre, con el efecto multiplicado por "
    "mil, siguió al detective como un perrito faldero hasta la comisaría. Allí, las pruebas "
    "demostraron que él había matado a Jim el Chungo. Al final confesó el crimen: se lo cargó "
    "porque Jim se había comido la última croqueta de la boda de su prima. ¡Enhorabuena, has "
    "resuelto tu primer crimen!";

const char *const credito = "Programación: Estudio Telmurcio";
const char *const propiedad = "(C) 2026 Estudio Telmurcio";
// Names both environment variables a graphical session can be reached through, with an example
// value for X11.
const char *const sinPantalla =
    "Detective Telmurcio necesita una pantalla gráfica y no encuentra ninguna: arráncalo desde el escritorio, "
    "o di cuál usar con DISPLAY (X11, por ejemplo DISPLAY=:0) o con WAYLAND_DISPLAY (Wayland).";
const char *const pantallaPerdida =
    "Detective Telmurcio se ha quedado sin pantalla gráfica y termina: la partida se pierde.";
// Two lines split by the newline, one key each; ayudaMenu says the same on one line.
const char *const ayudaJuego = "F1: teclas\nF3: pista";
const char *const ayudaMenu = "En el juego, F1: las teclas; F3: una pista.";

const char *const menuEnCurso = "Menú de la partida en curso: Jugar, o Escape, vuelve al juego.";
const char *const tituloHistoria = "Histoia";
const char *const tituloDetective = "Detective Telmurcio.";
const char *const detectiveOculto = "Protagonista NO visible ACTIVADO.";
const char *const detectiveVisible = "Protagonista SI visible ACTIVADO.";

const char *const finDeCharla = "Fin de la conversación";
const char *const ahoraTienes = "Ahora tienes: ";
const char *const sinSalida = "No hay salida por ahí";
const char *const fraseVacia = "Frase vacía";
// Filled as place, count, word: "Fuera del bar, 3 cosas", with %3 taken from cosa or cosas.
const char *const enEscena = "%1, %2 %3";
const char *const esSalida = "%1, salida";
// %2 is the list of things joined by entreCosas, each one a name or an esSalida line.
const char *const conSusCosas = "%1: %2";
const char *const entreCosas = "; ";
// Singular and plural of the word that follows the count in enEscena.
const char *const cosa = "cosa";
const char *const cosas = "cosas";
// A thing's position counted among the screen's things: "Puerta, 2 de 3" is the second of three.
const char *const enLaEscena = "%1, %2 de %3";
// Like enLaEscena, but counted among the items carried.
const char *const enInventario = "%1, en el inventario, %2 de %3";

// clang-format on
}  // namespace contenido
