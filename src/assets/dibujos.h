// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture catalogue: every picture the game shows, embedded as resources.
#include <QPixmap>
#include <memory>
#include <vector>

namespace dibujos {

// One picture of the catalogue.
struct Dibujo {
    const char *archivo;  // under :/pictures/, without ".gif"
    int ancho, alto;      // pixels
    bool transparente;
};

extern const std::vector<Dibujo> catalogo;

// Loads a picture of the catalogue by its file name; one decoded ahead is
// taken from the workers (waiting for it if they are still at it).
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
