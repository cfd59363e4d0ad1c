// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture catalogue: every picture the game shows, embedded as resources
// at its own size (NAME.gif) and at twice it (NAME@2x.png) for HiDPI screens.
#include "../core/momento.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace nucleo {
struct Mundo;
}

namespace dibujos {

// One picture of the catalogue.
struct Dibujo {
    const char *archivo;  // under :/pictures/, without ".gif" or "@2x.png"
    int ancho, alto;      // pixels at 1x
    bool transparente;
    const char *espejoDe = nullptr;  // drawn as that picture mirrored, not from a source of its own
};

// The detective's pictures, one for each of the rules' frames (nucleo::Fotograma).
extern const std::array<const char *, nucleo::kFotogramas> fotogramas;

// Every picture a run of that world shows: each screen's background and each
// verb's two looks, as the world names them, and the pictures of the windows.
std::vector<Dibujo> catalogo(const nucleo::Mundo &mundo);
// The same for the game's own world, for the art tools and the tests (the one
// place here that reads the real content).
const std::vector<Dibujo> &catalogo();

// The pictures' scale: 2 when a screen's device pixel ratio is above 1, else 1.
int escala();

// The embedded file of a picture, by its name: NAME.gif, or NAME@2x.png at scale 2.
QString ruta(const QString &archivo, int escala);

// Where a run reads a picture from, by its name and the pictures' scale; the
// game's own are embedded (ruta).
using RutaDeArchivo = std::function<QString(const QString &archivo, int escala)>;

// Reads a picture file for that scale: at 2 in the pixmaps' own format, with
// device pixel ratio 2. Any thread may call it.
QImage leer(const QString &archivo, int escala);

}  // namespace dibujos
