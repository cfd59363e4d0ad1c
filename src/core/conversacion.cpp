// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversacion.h"

namespace nucleo {

// The step count is not reset here; this relies on paso_ being 1 between conversations, which the
// end branch of mostrarPaso restores.
void Conversacion::empezar(const Charla &charla) {
    charla_ = &charla;
    ++empezadas_;
    escenario_.borrarMensajes();
    escenario_.ceder(true);
    mostrarPaso();
}

void Conversacion::continuar() {
    if (!charla_)
        return;
    ++paso_;
    mostrarPaso();
}

void Conversacion::terminar() {
    // Each continuar moves one step on; once paso_ passes the last step, mostrarPaso clears
    // charla_ and the loop stops.
    while (charla_)
        continuar();
}

void Conversacion::mostrarPaso() {
    const Charla &c = *charla_;
    const int pasos = int(c.pasos.size());
    // Example: with 3 steps, paso_ 1 to 3 show steps 1 to 3, and paso_ 4 falls to the end branch.
    // A conversation with no steps ends inside empezar.
    if (paso_ >= 1 && paso_ <= pasos) {
        const Paso &p = c.pasos[size_t(paso_ - 1)];
        escenario_.borrarMensajes();
        escenario_.color(p.quien == Habla::Detective ? Color::Blanco : Color::Rojo);
        escenario_.habla(p.quien);
        escenario_.escribir(p.lineas);
        if (p.objeto)
            escenario_.darObjeto(p.objeto);
        return;
    }
    // The end: nothing said, everything back.
    paso_ = 1;
    // c still refers to the Charla, so its marca can be read after charla_ is cleared.
    charla_ = nullptr;
    escenario_.borrarMensajes();
    escenario_.color(Color::Blanco);
    escenario_.ceder(false);
    if (c.marca)
        escenario_.marcar(c.marca);
}

}  // namespace nucleo
