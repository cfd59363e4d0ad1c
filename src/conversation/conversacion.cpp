// SPDX-License-Identifier: GPL-3.0-or-later
// The conversation player: the verbs, arrows and menu give way to the continue
// button, and each click shows the next step of the script that the sentence names.
#include "../game/juego.h"
#include "charlas.h"

#include <QColor>

namespace {

const QColor kBlanco(255, 255, 255);
const QColor kRojo(255, 0, 0);

// Step `Linea` of a script: an ordinary step, or the end, which hands the
// controls back and leaves its mark.
void jugarPaso(Juego &j, const charlas::Guion &g) {
    const int paso = j.Linea;
    const int pasos = static_cast<int>(g.pasos.size());
    if (paso >= 1 && paso <= pasos) {
        const charlas::Paso &p = g.pasos[paso - 1];
        j.resultado->clear();
        j.resultado->setForeColor(p.quien == charlas::Habla::Detective ? kBlanco : kRojo);
        j.resultado->addLines(p.lineas);
        if (p.objeto)
            j.AnadirObjeto(QString::fromUtf8(p.objeto));
    } else if (paso == pasos + 1) {
        if (g.fin == charlas::Final::HabladoCornudo)
            j.Image2->hide();
        j.resultado->clear();
        j.resultado->setForeColor(kBlanco);
        j.AcabarConversacion();
        j.Linea = 1;
        if (g.fin == charlas::Final::HabladoJefe)
            j.HabladoJefe = -1;
        else if (g.fin == charlas::Final::HabladoCornudo)
            j.HabladoCornudo = -1;
    }
}

}  // namespace

// The controls that give way to the continue button, in the order they go and come back.
static void cederControles(Juego &j, bool cedidos) {
    for (tk::Imagen *c : {j.Detener, j.Mirar, j.Hablar, j.Usar, j.Coger, j.BuscarPruebas, j.Mentir, j.Erutar,
                          j.Image4, j.Image2, j.ElMenu})
        c->setVisible(!cedidos);
    j.Sconversacion->setVisible(cedidos);
}

void Juego::EmpezarConversacion() { cederControles(*this, true); }
void Juego::AcabarConversacion() { cederControles(*this, false); }

void Juego::Sconversacion_Click() {
    ++Linea;
    if (acciones->caption() == QString::fromUtf8(charlas::negro.clave))
        ConversacionNegro();
    if (acciones->caption() == QString::fromUtf8(charlas::miguel.clave))
        ConversacionMiguel();
    if (acciones->caption() == QString::fromUtf8(charlas::jefe.clave))
        ConversacionJefe();
    if (acciones->caption() == QString::fromUtf8(charlas::cornudo.clave)) {
        ConversacionCornudo();
        Image2->hide();
    }
}

void Juego::ConversacionNegro() { jugarPaso(*this, charlas::negro); }
void Juego::ConversacionMiguel() { jugarPaso(*this, charlas::miguel); }
void Juego::ConversacionJefe() { jugarPaso(*this, charlas::jefe); }
void Juego::ConversacionCornudo() { jugarPaso(*this, charlas::cornudo); }
