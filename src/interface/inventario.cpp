// SPDX-License-Identifier: GPL-3.0-or-later
// The inventory: items given and taken by the commands, and naming an item in
// the sentence by clicking it.
#include "../game/juego.h"

namespace {

int buscarObjeto(const tk::Lista &objetos, const QString &nombre) {
    const QString buscado = nombre.toUpper();
    for (int i = 0; i < objetos.count(); ++i)
        if (objetos.itemText(i).toUpper() == buscado)
            return i;
    return -1;
}

}  // namespace

void Juego::AnadirObjeto(const QString &nombre) {
    if (buscarObjeto(*objetos, nombre) >= 0) {
        // Replaces the lines the command has just written.
        resultado->clear();
        resultado->addItem(QStringLiteral("Mejor no."));
        return;
    }
    objetos->addItem(nombre);
}

void Juego::QuitarObjeto(const QString &nombre) {
    const int i = buscarObjeto(*objetos, nombre);
    if (i >= 0)
        objetos->removeItem(i);
}

// Also runs when the selection moves by keyboard. Items never complete a
// sentence by themselves: "Usar " and an item waits for a second thing.
void Juego::objetos_Click() {
    ApagarVerbos();
    if (acciones->caption().isEmpty() || Faltan <= 0)
        return;
    --Faltan;
    acciones->setCaption(acciones->caption() + objetos->itemText(objetos->listIndex()));
    ComponerUsar();
    if (Faltan < 1)
        EjecutarFrase();
}

// After a Usar's first thing the sentence takes " con ", unless the thing
// closed the sentence (PonerCon false) or a " con " is already there. The
// search runs over the whole sentence, the names included.
void Juego::ComponerUsar() {
    const QString frase = acciones->caption();
    if (frase.left(4).toUpper() == QLatin1String("USAR") && PonerCon &&
        !frase.contains(QLatin1String(" CON "), Qt::CaseInsensitive))
        acciones->setCaption(frase + QStringLiteral(" con "));
    PonerCon = -1;
}
