// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu.h"

#include "buscar.h"
#include "windows/primero.h"

using namespace interfaz;

namespace prueba {

// All nine controls are found as the driver is made; a menu missing any of them stops the test
// with qFatal, so the fields are never null.
Menu::Menu(Primero &primero)
    : botonJugar(buscarControl<tk::Boton>(primero, "botonJugar")),
      botonHistoria(buscarControl<tk::Boton>(primero, "botonHistoria")),
      botonSalir(buscarControl<tk::Boton>(primero, "botonSalir")),
      botonMas(buscarControl<tk::Boton>(primero, "botonMas")),
      botonMenos(buscarControl<tk::Boton>(primero, "botonMenos")),
      botonOcultar(buscarControl<tk::Boton>(primero, "botonOcultar")),
      botonMostrar(buscarControl<tk::Boton>(primero, "botonMostrar")),
      listaVelocidad(buscarControl<tk::Lista>(primero, "listaVelocidad")),
      ayuda(buscarControl<tk::Etiqueta>(primero, "ayuda")),
      primero_(primero) {}

// These forward straight to the window, so show, hide and close run its own handlers as any other
// caller's would; close returns what the window's close gives back.
QWidget *Menu::ventana() const { return &primero_; }
void Menu::show() const { primero_.show(); }
void Menu::hide() const { primero_.hide(); }
bool Menu::close() const { return primero_.close(); }
bool Menu::isVisible() const { return primero_.isVisible(); }
QWindow *Menu::windowHandle() const { return primero_.windowHandle(); }
// Each call searches the window's children again by the Latin-1 form of the name; an unknown name
// ends the test.
QWidget *Menu::controlLlamado(const QString &nombre) const {
    return buscarControl<QWidget>(primero_, nombre.toLatin1().constData());
}

// The buttons' actions called directly on the window, so a test reaches what a button does without
// routing a click through the button.
void Menu::jugar() const { primero_.jugar(); }
void Menu::contarHistoria() const { primero_.contarHistoria(); }
void Menu::subirVelocidad() const { primero_.subirVelocidad(); }
void Menu::bajarVelocidad() const { primero_.bajarVelocidad(); }
void Menu::ocultarDetective() const { primero_.ocultarDetective(); }
void Menu::mostrarDetective() const { primero_.mostrarDetective(); }

}  // namespace prueba
