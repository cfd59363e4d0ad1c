// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu.h"

#include "windows/primero.h"

using namespace interfaz;

namespace prueba {

namespace {
// By the layout's name; a test cannot go on without it.
template <class T>
T *buscar(Primero &menu, const char *nombre) {
    T *c = menu.findChild<T *>(QLatin1String(nombre));
    if (!c)
        qFatal("the menu has no control \"%s\"", nombre);
    return c;
}
}  // namespace

Menu::Menu(Primero &primero)
    : botonJugar(buscar<tk::Boton>(primero, "botonJugar")),
      botonHistoria(buscar<tk::Boton>(primero, "botonHistoria")),
      botonSalir(buscar<tk::Boton>(primero, "botonSalir")),
      botonMas(buscar<tk::Boton>(primero, "botonMas")),
      botonMenos(buscar<tk::Boton>(primero, "botonMenos")),
      botonOcultar(buscar<tk::Boton>(primero, "botonOcultar")),
      botonMostrar(buscar<tk::Boton>(primero, "botonMostrar")),
      listaVelocidad(buscar<tk::Lista>(primero, "listaVelocidad")),
      primero_(primero) {}

QWidget *Menu::ventana() const { return &primero_; }
void Menu::show() const { primero_.show(); }
void Menu::hide() const { primero_.hide(); }
bool Menu::close() const { return primero_.close(); }
bool Menu::isVisible() const { return primero_.isVisible(); }
QWindow *Menu::windowHandle() const { return primero_.windowHandle(); }

void Menu::jugar() const { primero_.jugar(); }
void Menu::contarHistoria() const { primero_.contarHistoria(); }
void Menu::subirVelocidad() const { primero_.subirVelocidad(); }
void Menu::bajarVelocidad() const { primero_.bajarVelocidad(); }
void Menu::ocultarDetective() const { primero_.ocultarDetective(); }
void Menu::mostrarDetective() const { primero_.mostrarDetective(); }

}  // namespace prueba
