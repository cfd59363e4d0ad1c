// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture catalogue: every picture the game shows, embedded as resources
// at its own size (NAME.gif) and at twice it (NAME@2x.png) for HiDPI screens.
#include <QPixmap>
#include <memory>
#include <vector>

namespace dibujos {

// One picture of the catalogue.
struct Dibujo {
    const char *archivo;  // under :/pictures/, without ".gif" or "@2x.png"
    int ancho, alto;      // pixels at 1x
    bool transparente;
    const char *espejoDe = nullptr;  // drawn as that picture mirrored, not from a source of its own
};

// Every picture the game shows: each screen's background and each verb's two
// looks, as the content names them, and the pictures of the windows.
const std::vector<Dibujo> &catalogo();

// The pictures' scale: 2 when a screen's device pixel ratio is above 1, else 1.
int escala();

// Loads a picture of the catalogue by its file name: at scale 2 the @2x file
// with device pixel ratio 2, else the GIF. One decoded ahead is taken from the
// workers (waiting for it if they are still at it).
QPixmap cargar(const char *archivo);

// While it lives, worker threads decode the pictures not loaded yet, so that
// the game window's are ready when play is pressed.
class Precarga {
public:
    explicit Precarga(int hilos = 2);
    ~Precarga();
    Precarga(const Precarga &) = delete;
    Precarga &operator=(const Precarga &) = delete;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace dibujos
