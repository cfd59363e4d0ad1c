// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bigger worlds made from the real one, to see how the game's cost grows with
// its content: the real screens again and again, each copy with backgrounds of
// its own, read from files written beforehand.
#include "assets/dibujos.h"
#include "core/mundo.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <memory>

namespace mundos {

// A world of that many screens: copy c of real screen s is screen c * 11 + s,
// its arrows and doors lead within its copy (those that would lead past the
// last screen lead nowhere), and arrows join each copy to the next both ways.
// The first copy keeps the real backgrounds and place names, the others have
// their own ("uno-2", "uno-3"...; "Fuera del bar 2"...).
struct Repetido {
    nucleo::Mundo mundo;
    std::deque<QByteArray> fondos;   // the copies' background names
    std::deque<QByteArray> lugares;  // and place names
};
std::unique_ptr<Repetido> repetir(int pantallas);

// Writes the backgrounds of the copies up to that many screens into `carpeta`,
// at both scales (NAME.png, NAME@2x.png): the real ones recoloured, each copy
// its own way, their pixels laid out as the real ones are (one palette each).
void dibujarCopias(const QString &carpeta, int pantallas);

// Where a repeated world's pictures are: the backgrounds of the copies after
// the first in `carpeta`, every other picture embedded.
dibujos::RutaDeArchivo origen(const QString &carpeta);

}  // namespace mundos
