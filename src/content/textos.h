// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long texts of the menu and the end window.
namespace textos {
extern const char *const historia;   // back-story box
extern const char *const epilogo;    // end window paragraph
extern const char *const credito;    // programmer credit on the menu
extern const char *const propiedad;  // ownership notice on the menu
// The keys a first-time player needs, shown in the game from its start (one
// line each) and on the menu.
extern const char *const ayudaJuego;
extern const char *const ayudaMenu;
}  // namespace textos
