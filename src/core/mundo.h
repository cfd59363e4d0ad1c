// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes of the game's content: screens with their things and commands,
// verbs, conversations and the answers for everything else. The real game's
// world lives in src/content; tests build small worlds of their own.
#include "medidas.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace nucleo {

// Controls the rules show and hide besides the verbs.
enum class Mando {
    FlechaDerecha,
    FlechaIzquierda,
    Muerto,     // the corpse on the bar's floor
    Continuar,  // the conversation's continue button
    Menu,       // the menu button
    Cargando,   // the loading panel that stands in for an unseen detective
    Detective,  // the detective's sprite (the menu hides or shows it)
};

// A thing of a screen that the pointer can name.
struct Cosa {
    const char *nombre;
    Caja caja;
    bool cierra = false;  // names the sentence's last thing, whatever the verb
};

// A control an arrow passage shows or hides. The arrows themselves follow the
// exits of the screen on show and are never listed.
struct Cambio {
    Mando mando;
    bool visible;
};
constexpr Cambio mostrar(Mando m) { return {m, true}; }
constexpr Cambio ocultar(Mando m) { return {m, false}; }

// Where an arrow leads from a screen and where the detective stands on arrival.
// A screen shows an arrow exactly when it has an exit that way.
struct Salida {
    int destino = 0;           // 0: no way out, and no arrow
    TwipsVentana llegada = 0;  // the detective's Left there
    std::vector<Cambio> cambios = {};
};

// One row of the command script: a sentence the game understands, and what
// it does. Each field of what it does is independent of the others; the
// rules apply those set in one fixed order (Partida::ejecutar): the messages
// go, then it enters `pantalla`, writes its lines (in white with `blanco`),
// sets `marca`, takes `quitar`, gives `dar`, starts `charla` and last, with
// `gana`, opens the end window.
struct Orden {
    std::vector<const char *> claves;  // upper case; one or two spellings
    const char *si = nullptr;          // the story flag that must be set
    std::vector<const char *> lineas = {};
    bool blanco = false;           // the lines in white
    int pantalla = 0;              // the screen it enters; 0: none
    TwipsVentana llegada = 0;      // the detective's Left there
    bool conMuerto = false;        // the corpse shows there
    const char *marca = nullptr;   // story flag set after the lines
    const char *quitar = nullptr;  // item taken then
    const char *dar = nullptr;     // item given then
    const char *charla = nullptr;  // the conversation it starts, by its name
    bool gana = false;             // solves the case: the end window
    // Meant so: no play reaches the row, or after it the case can no longer
    // be solved. The content's check accepts exactly that of a row so marked.
    bool inalcanzable = false;
    bool sinSalida = false;
};

// Walking bounds of the sprite's Left on a screen.
struct Limites {
    TwipsVentana izquierda = 0, derecha = 0;
};

// Everything about one screen.
struct Pantalla {
    const char *fondo;            // background picture
    const char *lugar = nullptr;  // where the detective is, as a player would say it ("Fuera del bar")
    Limites limites;
    Salida adelante = {}, atras = {};  // the right and the left arrow
    std::vector<Cosa> cosas = {};      // tried in order; a later box wins
    std::vector<Orden> ordenes = {};   // tried in order; the first match wins
};

// A verb of the verb bar.
struct Verbo {
    const char *nombre;
    const char *prefijo;    // how its sentence starts
    int cosas;              // things its sentence names
    const char *boton;      // its button in the game window's layout
    const char *apagado;    // plain picture
    const char *encendido;  // highlighted picture
    // What joins the two things of a two-thing verb.
    const char *enlace = nullptr;
};

enum class Habla { Detective, Otro };  // white / red text

// One step of a conversation: the lines one speaker says.
struct Paso {
    Habla quien;
    std::vector<const char *> lineas;  // one to four list lines
    const char *objeto = nullptr;      // item given after the lines
};

// A conversation: its name, its steps and what it leaves. The rows that
// start it name it (Orden::charla).
struct Charla {
    const char *nombre;          // its own, as the rows that start it give it
    const char *otro = nullptr;  // who speaks besides the detective, as the content names him
    std::vector<Paso> pasos;
    const char *marca = nullptr;  // story flag set at the end
};

// An answer for sentences that hold certain words.
struct Comodin {
    const char *patron;  // every word must occur in the sentence
    std::vector<const char *> lineas = {};
    bool mentira = false;  // one of the tall tales instead
};

// The corpse: a control of its own over the scene.
struct Cuerpo {
    const char *nombre;
    TwipsVentana parada;              // where a click on it walks the detective: his Left
    TwipsVentana muestraX, muestraY;  // where its name tag stands
    Caja caja = {};                   // its control's place
};

// How a game starts.
struct Inicio {
    int pantalla;
    TwipsVentana left, top;  // the detective
    const char *mensaje;
    const char *objeto;
};

// What hints are made of, in the detective's voice. %1 and %2 are filled
// with the names of places, things and items, or a whole sentence; a line
// break starts another line of the answer.
struct TextosDePista {
    // Where to go: a place not seen yet (%1), and the way to take first.
    const char *irDerecha = "";    // the right arrow
    const char *irIzquierda = "";  // the left arrow
    const char *irPuerta = "";     // a door's sentence (%2)
    const char *volver = "";       // where to go: a place seen already
    const char *fijarse = "";      // here: the thing of the scene to look at
    const char *encima = "";       // here: the things are items held
    const char *una = "";          // the one thing of the sentence
    const char *dos = "";          // its two things
    const char *frase = "";        // the whole sentence, to be said here
    // Said elsewhere: the way to take next and the sentence (%1) said there.
    const char *derecha = "";    // the right arrow first
    const char *izquierda = "";  // the left arrow first
    const char *puerta = "";     // a door's sentence first (%1), then the sentence (%2)
    const char *charla = "";     // during a conversation
    const char *perdida = "";    // the case can no longer be solved
};

// Each template the content fills, with the values it is filled with (%1,
// %2...): the content's check holds every template to exactly those. A new
// template of TextosDePista is listed here too, or this does not build.
struct Plantilla {
    const char *TextosDePista::*texto;
    const char *nombre;
    int huecos;
};
inline constexpr Plantilla kPlantillasDePista[] = {
    {&TextosDePista::irDerecha, "irDerecha", 1},
    {&TextosDePista::irIzquierda, "irIzquierda", 1},
    {&TextosDePista::irPuerta, "irPuerta", 2},
    {&TextosDePista::volver, "volver", 1},
    {&TextosDePista::fijarse, "fijarse", 1},
    {&TextosDePista::encima, "encima", 0},
    {&TextosDePista::una, "una", 1},
    {&TextosDePista::dos, "dos", 2},
    {&TextosDePista::frase, "frase", 1},
    {&TextosDePista::derecha, "derecha", 1},
    {&TextosDePista::izquierda, "izquierda", 1},
    {&TextosDePista::puerta, "puerta", 2},
    {&TextosDePista::charla, "charla", 0},
    {&TextosDePista::perdida, "perdida", 0},
};
static_assert(std::size(kPlantillasDePista) * sizeof(const char *) == sizeof(TextosDePista),
              "every template of TextosDePista is listed with what fills it");

// The whole content the rules work on.
struct Mundo {
    std::vector<Pantalla> pantallas;  // screen n is pantallas[n - 1]
    std::vector<Orden> globales;      // tried before the screen's own
    std::vector<Verbo> verbos;
    std::vector<Charla> charlas;
    const char *detective = nullptr;                  // the detective's name, as a conversation tells who speaks
    std::vector<Comodin> comodines;                   // tried in order
    std::vector<std::vector<const char *>> mentiras;  // the tall tales
    std::vector<const char *> negativas;              // refusals
    Cuerpo muerto;
    Inicio inicio;
    TwipsVentana bordeDerecho, bordeIzquierdo;  // an arrow walk leaves the screen once his Left reaches these
    TextosDePista pistas = {};
    // An item given that is held already: this answers instead of the lines just written.
    const char *yaLoTienes = "";
    // Where the detective is on a screen the content names no place for (%1: its number).
    const char *sinLugar = "%1";

    const Pantalla *pantalla(int n) const {
        return n >= 1 && n <= int(pantallas.size()) ? &pantallas[std::size_t(n - 1)] : nullptr;
    }
};

}  // namespace nucleo
