// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's, the end window's and the screen reader's own texts.
namespace contenido {
extern const char *const historia;   // back-story box
extern const char *const epilogo;    // end window paragraph
extern const char *const credito;    // programmer credit on the menu
extern const char *const propiedad;  // ownership notice on the menu
// The keys a first-time player needs, shown in the game from its start (one
// line each) and on the menu.
extern const char *const ayudaJuego;
extern const char *const ayudaMenu;

// The menu.
extern const char *const menuEnCurso;       // its description while a game is under way
extern const char *const tituloHistoria;    // the back-story box's title
extern const char *const tituloDetective;   // the title of the detective's boxes
extern const char *const detectiveOculto;   // the detective hidden
extern const char *const detectiveVisible;  // the detective shown

// On standard error: no graphical screen at the start, or the one in use lost.
extern const char *const sinPantalla;
extern const char *const pantallaPerdida;

// What a screen reader hears besides the lines and the names.
extern const char *const finDeCharla;  // a conversation over
extern const char *const ahoraTienes;  // before an item just given
extern const char *const sinSalida;    // an arrow key where there is no way out
extern const char *const fraseVacia;   // the sentence line emptied (Escape)
// The screen on show: its place (%1), how many things (%2) and cosa or cosas (%3).
extern const char *const enEscena;
extern const char *const esSalida;  // a thing that is a way out, as heard on arrival
// The place heard on arrival, then its things ("Fuera del bar, 3 cosas: Arbol; Puerta, salida; Letras").
extern const char *const conSusCosas;
extern const char *const entreCosas;
extern const char *const cosa;
extern const char *const cosas;
extern const char *const enLaEscena;    // a thing (%1), its place (%2) among (%3)
extern const char *const enInventario;  // an item (%1), its place (%2) among (%3)
}  // namespace contenido
