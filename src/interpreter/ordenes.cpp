// SPDX-License-Identifier: GPL-3.0-or-later
// Running one row of the command script, and entering a place.
#include "../app/aplicacion.h"
#include "../app/yasta.h"
#include "../game/juego.h"

#include <QColor>

void Juego::EjecutarOrden(const guion::Orden &orden) {
    using guion::Charla;
    using guion::Efecto;
    switch (orden.efecto) {
    case Efecto::Entrar:  // the place first (it clears the list), then the lines
        EntrarEn(static_cast<int16_t>(orden.pantalla));
        if (orden.conMuerto)
            Muerto->show();
        resultado->addLines(orden.lineas);
        return;
    case Efecto::Charla:
        resultado->clear();
        EmpezarConversacion();
        switch (orden.charla) {
        case Charla::Negro: ConversacionNegro(); break;
        case Charla::Miguel: ConversacionMiguel(); break;
        case Charla::Jefe: ConversacionJefe(); break;
        case Charla::Cornudo:
            ConversacionCornudo();
            Image2->hide();
            break;
        case Charla::Ninguna: break;
        }
        return;
    case Efecto::Ganar:
        resultado->clear();
        tk::mostrarModal(&app().yasta());
        return;
    default:
        break;
    }
    // Every other answer: its lines, then what it does to the flags and items.
    resultado->clear();
    if (orden.efecto == Efecto::Blanco)
        resultado->setForeColor(QColor(255, 255, 255));
    resultado->addLines(orden.lineas);
    if (orden.efecto == Efecto::CogerPapel)
        CogerAlgodon = -1;
    if (orden.quitar)
        QuitarObjeto(QString::fromUtf8(orden.quitar));
    if (orden.dar)
        AnadirObjeto(QString::fromUtf8(orden.dar));
}

// Through a door or along a path: no loading picture, the detective standing
// just inside, and the walk that brought him here ends at the threshold.
void Juego::EntrarEn(int16_t nuevaPantalla) {
    resultado->clear();
    Image3->setPicture(*Prota1);
    pantalla = nuevaPantalla;
    Image1->setPicture(*Fondo(pantalla));
    Image3->setLeft(600);
    Timer1->setEnabled(false);
    TimerAndando->setEnabled(false);
    AndandoAtras->setEnabled(false);
    Image2->hide();
}
