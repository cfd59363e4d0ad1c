// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For people making content: the game window opened on any screen, with the
// items and story flags they choose, read from the workshop's command line.
#include "../core/mundo.h"
#include "../core/situacion.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace nucleo {
class Partida;
}

namespace taller {

// What the game opens with.
struct Preparativos {
    int pantalla = 0;  // 0: where a new game starts
    QStringList objetos, marcas;
    bool muerto = false;   // the corpse shown, on any screen
    bool cajas = false;    // the outlines on from the start
    bool grafico = false;  // print the case's chart from there instead (no window)
    bool plan = false;     // print the solver's shortest plan from there instead (no window)
    bool revisar = false;  // check the content as a Debug start does instead (no window)
    // The chart it is compared with, what is new or gone marked; none when
    // empty or not there.
    QString comparar = QStringLiteral("docs/grafico-del-caso.dot");
};

// The command line read against the world; what is wrong with it otherwise.
std::variant<Preparativos, QString> leerOpciones(const QStringList &argumentos, const nucleo::Mundo &mundo);

// Where a game stands once set up so, from where it stood.
nucleo::Situacion situacionPreparada(const nucleo::Mundo &mundo, nucleo::Situacion s, const Preparativos &p);

// The game on that screen (the corpse there where a door brings it), the
// detective inside its bounds, the items given and the flags set.
void preparar(nucleo::Partida &partida, const Preparativos &p);

}  // namespace taller
