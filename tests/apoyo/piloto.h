// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' one way into the game window: its controls, found by the names
// its layout gives them, the rules behind it, and what it offers a player
// besides the mouse (the focus on a thing, the keys box, the menu). A control
// renamed or rebuilt in the window changes this file and piloto.cpp only.
#include "assets/almacen.h"
#include "core/partida.h"
#include "toolkit/anillo.h"
#include "toolkit/controles.h"
#include "toolkit/temporizador.h"

#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace interfaz {
class Juego;
}  // namespace interfaz
using interfaz::Juego;

namespace prueba {

// One announcement to a screen reader: the control it is raised on and what
// it says; read with the focus, as the description of the thing or item that
// has it, raises no event of its own.
struct Escuchado {
    QWidget *control;
    QString texto;
    bool conElFoco;
};

// Drives one game window and reads what it shows.
class Piloto {
public:
    // The window, and the application's store of the pictures it shows.
    Piloto(Juego &juego, dibujos::Almacen &dibujos);

    // --- The window itself: to click in, to ask for its platform window ---
    QWidget *ventana() const;

    // --- Its controls ---
    tk::Imagen *escena() const;     // the painted scene
    tk::Imagen *detective() const;  // his sprite
    tk::Imagen *muerto() const;     // the corpse's control
    tk::Imagen *cargando() const;   // the panel for an unseen walk
    tk::Imagen *flechaDerecha() const;
    tk::Imagen *flechaIzquierda() const;
    tk::Imagen *botonContinuar() const;
    tk::Imagen *botonMenu() const;
    tk::Etiqueta *frase() const;        // the sentence being built
    tk::Etiqueta *nombreCosa() const;   // the tag naming the thing under the pointer
    tk::Etiqueta *lecturaLeft() const;  // the hidden read-out of his Left
    tk::Etiqueta *ayuda() const;        // what F1 and F3 do
    tk::Etiqueta *lugar() const;        // the place's name, while he is there
    tk::Lista *mensajes() const;
    tk::Lista *inventario() const;
    tk::Anillo *anillo() const;  // the focus ring over the scene
    // The verb buttons, in the verb table's order.
    std::vector<tk::Imagen *> verbos() const;
    // The names on show while Space is held, one label each.
    std::vector<tk::Etiqueta *> nombres() const;
    // The control the rules show and hide as that one.
    tk::Imagen *control(nucleo::Mando m) const;
    tk::Temporizador &reloj(nucleo::Reloj r) const;  // the bench fires them itself
    // The control its layout table names so, for the tests that walk that
    // table (or the texts the content gives each control by its name).
    QWidget *controlLlamado(const QString &nombre) const;

    // --- The rules behind it ---
    nucleo::Partida &partida() const;

    // --- What else the window does for a player ---
    // The thing of the scene with the keyboard's focus (a row of
    // partida().cosas()), -1 for none; moved there; Enter on it.
    int cosaEnFoco() const;
    void enfocarCosa(int k) const;
    void enfocarObjeto(int fila) const;
    void pulsarCosa(int k) const;
    void mostrarTeclas() const;  // F1's box
    void abrirMenu() const;
    // The labels the names get while Space is held, laid out for that list.
    void ponerNombres(const std::vector<nucleo::Nombre> &lista) const;
    // What a screen reader is told: each announcement as it is raised, until
    // called again (nullptr: no more).
    void oir(std::function<void(const Escuchado &)> oyente) const;
    // A control's description emptied, so that nothing said there before is
    // read with the focus.
    void oirOlvidos(std::function<void(QWidget *)> oyente) const;

    // --- Its pictures ---
    QPixmap dibujo(const char *archivo) const;
    QPixmap fondo(int pantalla) const;  // as the scene shows it
    QPixmap fotograma(nucleo::Fotograma f) const;
    dibujos::Almacen &fondos() const;

private:
    Juego &juego_;
    dibujos::Almacen &dibujos_;
};

}  // namespace prueba
