// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For people making content: the game window opened on any screen, with the
// items and story flags they choose, read from the workshop's command line.
#include "../core/mundo.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace nucleo {
class Partida;
}

// What the game opens with.
struct Preparativos {
    int pantalla = 0;  // 0: where a new game starts
    QStringList objetos, marcas;
    bool muerto = false;  // the corpse shown, on any screen
    bool cajas = false;   // the outlines on from the start
};

// The command line read against the world; what is wrong with it otherwise.
std::variant<Preparativos, QString> leerOpciones(const QStringList &argumentos, const nucleo::Mundo &mundo);

// The game on that screen (the corpse there where a door brings it), the
// detective inside its bounds, the items given and the flags set.
void preparar(nucleo::Partida &partida, const Preparativos &p);
