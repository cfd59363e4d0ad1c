// SPDX-License-Identifier: GPL-3.0-or-later
#include "primero.h"

#include "../content/textos.h"
#include "accesibles.h"
#include "ventanas.h"

#include <QKeyEvent>

namespace interfaz {

// Each control is looked up by its name in the layout built from dibujos::primero, so the buttons
// exist before their clicks are wired below. Accessibility is set up before the window is centred.
Primero::Primero(Ventanas &ventanas) : tk::Ventana(ventanas.entorno), ventanas_(ventanas) {
    const dibujos::Controles c = dibujos::construir(dibujos::primero, this, ventanas.dibujos);
    botonJugar = c.boton("botonJugar");
    botonHistoria = c.boton("botonHistoria");
    botonSalir = c.boton("botonSalir");
    botonMas = c.boton("botonMas");
    botonMenos = c.boton("botonMenos");
    botonOcultar = c.boton("botonOcultar");
    botonMostrar = c.boton("botonMostrar");
    listaVelocidad = c.lista("listaVelocidad");
    titulo = c.etiqueta("titulo");
    propiedad = c.etiqueta("propiedad");
    credito = c.etiqueta("credito");
    rotuloVisible = c.etiqueta("rotuloVisible");
    dibujoVelocidad = c.imagen("dibujoVelocidad");

    titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    botonJugar->onClick = [this] { jugar(); };
    botonHistoria->onClick = [this] { contarHistoria(); };
    botonSalir->onClick = [this] { salir(); };
    botonMas->onClick = [this] { subirVelocidad(); };
    botonMenos->onClick = [this] { bajarVelocidad(); };
    botonOcultar->onClick = [this] { ocultarDetective(); };
    botonMostrar->onClick = [this] { mostrarDetective(); };
    accesiblesPropios(this);
    centrar();
}

// This puts the current step in the list once, at load. Later changes go through ponerVelocidad,
// which clears the list first.
void Primero::alCargar() { listaVelocidad->addItem(QString::number(ventanas_.ajustes.paso())); }

// The menu hides before the game window shows. That window is made and loaded the first time it is
// asked for, then raised and given the keyboard.
void Primero::jugar() {
    hide();
    tk::Ventana &j = ventanas_.ventanaDelJuego();
    j.show();
    j.raise();
    j.activateWindow();
}

bool Primero::partidaEnCurso() const { return ventanas_.juegoEnPantalla(); }

// With no game on screen, the description is empty.
QString Primero::descripcionAccesible() const {
    return partidaEnCurso() ? QString::fromUtf8(contenido::menuEnCurso) : QString();
}

void Primero::keyPressEvent(QKeyEvent *e) {
    // Escape counts only with no modifier and only while the game is on screen. Any other key, or
    // Escape in any other case, goes to tk::Ventana.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && partidaEnCurso()) {
        jugar();
        return;
    }
    tk::Ventana::keyPressEvent(e);
}

void Primero::contarHistoria() {
    entorno().mensaje(this, QString::fromUtf8(contenido::historia), QString::fromUtf8(contenido::tituloHistoria));
}

void Primero::salir() { entorno().terminar(); }

// The step shows in its list; each button switches itself off at its end.
void Primero::ponerVelocidad() {
    const nucleo::Ajustes &a = ventanas_.ajustes;
    // Clearing first keeps the list at a single item: the step as it is now.
    listaVelocidad->clear();
    listaVelocidad->addItem(QString::number(a.paso()));
    botonMas->setEnabled(a.puedeSubir());
    botonMenos->setEnabled(a.puedeBajar());
}

void Primero::subirVelocidad() {
    ventanas_.ajustes.subir();
    ponerVelocidad();
}

void Primero::bajarVelocidad() {
    ventanas_.ajustes.bajar();
    ponerVelocidad();
}

// The notice is shown first. If the program was ended while it was up, the game is left alone, so
// the detective changes only after the notice is closed.
void Primero::verDetective(const char *aviso, bool visible) {
    entorno().mensaje(this, QString::fromUtf8(aviso), QString::fromUtf8(contenido::tituloDetective));
    if (entorno().terminado())
        return;
    ventanas_.detectiveVisible(visible);
}

void Primero::ocultarDetective() { verDetective(contenido::detectiveOculto, false); }

void Primero::mostrarDetective() { verDetective(contenido::detectiveVisible, true); }

}  // namespace interfaz
