// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command tests share: a screen put on show, items clicked in the
// inventory, and the verb bar's looks.
#include "analisis/alcance.h"
#include "apoyo/apoyo.h"

#include <QListWidgetItem>

namespace prueba {

// Screen n on show, the corpse shown or hidden, and the detective out of the
// way (as the menu's visibility switch leaves him) so that no thing lies under him.
inline void aLaPantalla(Piloto &j, int n, bool conMuerto = false) {
    j.partida().situar(j.partida().situacion().en(n));
    j.partida().mostrar(nucleo::Mando::Muerto, conMuerto);
    j.partida().verDetective(false);
}

// The first screen where play can bring the corpse on show; 0 when none.
inline int pantallaDelMuerto(const nucleo::Mundo &m) {
    const analisis::Alcance alcance(m);
    for (int n = 1; n <= int(m.pantallas.size()); ++n)
        if (alcance.muertoEn(n))
            return n;
    return 0;
}

// A routed click on the inventory item of that name.
inline void clicEnObjeto(Piloto &j, const QString &nombre) {
    const QList<QListWidgetItem *> hallados = j.inventario()->findItems(nombre, Qt::MatchExactly);
    QVERIFY2(hallados.size() == 1, qPrintable(nombre));
    const QRect r = j.inventario()->visualItemRect(hallados.first());
    clic(j.ventana(), j.inventario()->viewport()->mapTo(j.ventana(), r.center()));
}

// The pointer moved onto (x, y) of the scene, from a point of bare ground, so
// the move is never dropped as one to where the pointer already is.
inline void apuntar(Piloto &j, float x, float y) {
    moverEnEscena(j, x == 15 ? 30 : 15, 4050);
    moverEnEscena(j, x, y);
}

// The verbs (by name) whose button shows its highlighted look.
inline QStringList verbosEncendidos(Piloto &j) {
    QStringList r;
    const std::vector<nucleo::Verbo> &verbos = j.partida().mundo().verbos;
    for (size_t i = 0; i < verbos.size(); ++i) {
        const qint64 k = j.verbos()[i]->picture().cacheKey();
        const QString nombre = QString::fromUtf8(verbos[i].nombre);
        if (k == j.dibujo(verbos[i].encendido).cacheKey())
            r << nombre;
        else if (k != j.dibujo(verbos[i].apagado).cacheKey())
            r << QStringLiteral("%1: neither look").arg(nombre);
    }
    return r;
}

}  // namespace prueba
