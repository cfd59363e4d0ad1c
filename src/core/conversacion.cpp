// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversacion.h"

namespace nucleo {

void Conversacion::empezar(const Charla &charla) {
    charla_ = &charla;
    salida_.borrarMensajes();
    salida_.ceder(true);
    mostrarPaso();
}

void Conversacion::continuar() {
    if (!charla_)
        return;
    ++paso_;
    mostrarPaso();
}

void Conversacion::mostrarPaso() {
    const Charla &c = *charla_;
    const int pasos = int(c.pasos.size());
    if (paso_ >= 1 && paso_ <= pasos) {
        const Paso &p = c.pasos[size_t(paso_ - 1)];
        salida_.borrarMensajes();
        salida_.color(p.quien == Habla::Detective ? Color::Blanco : Color::Rojo);
        salida_.escribir(p.lineas);
        if (p.objeto)
            salida_.darObjeto(p.objeto);
        if (c.sinFlechaDerecha)
            salida_.ocultarFlechaDerecha();
        return;
    }
    // The end: nothing said, everything back.
    salida_.borrarMensajes();
    salida_.color(Color::Blanco);
    salida_.ceder(false);
    if (c.sinFlechaDerecha)
        salida_.ocultarFlechaDerecha();
    paso_ = 1;
    charla_ = nullptr;
    if (c.marca)
        salida_.marcar(c.marca);
}

}  // namespace nucleo
