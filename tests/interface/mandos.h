// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command tests share: a screen put on show, items clicked in the
// inventory, and the verb bar's looks.
#include "apoyo/apoyo.h"

#include <QListWidgetItem>

namespace prueba {

// Screen n on show, the corpse shown or hidden, and the detective out of the
// way (as the menu's visibility switch leaves him) so that no thing lies under him.
inline void aLaPantalla(Juego &j, int n, bool conMuerto = false) {
    j.pantalla = int16_t(n);
    j.Image1->setPicture(*j.Fondo(n));
    j.Muerto->setVisible(conMuerto);
    j.Image3->hide();
}

// A routed click on the inventory item of that name.
inline void clicEnObjeto(Juego &j, const QString &nombre) {
    const QList<QListWidgetItem *> hallados = j.objetos->findItems(nombre, Qt::MatchExactly);
    QVERIFY2(hallados.size() == 1, qPrintable(nombre));
    const QRect r = j.objetos->visualItemRect(hallados.first());
    clic(&j, j.objetos->viewport()->mapTo(&j, r.center()));
}

// The pointer moved onto (x, y) of the scene, from a point of bare ground, so
// the move is never dropped as one to where the pointer already is.
inline void apuntar(Juego &j, float x, float y) {
    moverEnEscena(j, x == 15 ? 30 : 15, 4050);
    moverEnEscena(j, x, y);
}

struct Verbo {
    const char *boton, *encendido, *apagado;
};
inline const Verbo kVerbos[] = {
    {"Mirar", "Mirar2", "Mirar3"},
    {"Hablar", "Hablar2", "Hablar3"},
    {"Usar", "Usar2", "Usar3"},
    {"Coger", "Coger2", "Coger3"},
    {"BuscarPruebas", "BuscarPruebas2", "BuscarPruebas3"},
    {"Detener", "Golpear2", "Golpear3"},
    {"Mentir", "Mentir2", "Mentir3"},
    {"Erutar", "Eructar2", "Eructar3"},
};

inline tk::Imagen *control(Juego &j, const char *nombre) {
    return j.findChild<tk::Imagen *>(QString::fromLatin1(nombre));
}

// The verbs whose button shows its highlighted look.
inline QStringList verbosEncendidos(Juego &j) {
    QStringList r;
    for (const Verbo &v : kVerbos) {
        const qint64 k = control(j, v.boton)->picture().cacheKey();
        if (k == control(j, v.encendido)->picture().cacheKey())
            r << v.boton;
        else if (k != control(j, v.apagado)->picture().cacheKey())
            r << QStringLiteral("%1: neither look").arg(v.boton);
    }
    return r;
}

}  // namespace prueba
