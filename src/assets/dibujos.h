#pragma once
// The picture catalogue: every picture the game shows, embedded as resources.
#include <QPixmap>
#include <vector>

namespace dibujos {

struct Dibujo {
    const char *archivo;  // under :/pictures/, without ".gif"
    int ancho, alto;      // pixels
    bool transparente;
};

extern const std::vector<Dibujo> catalogo;

// Loads a picture of the catalogue by its file name.
QPixmap cargar(const char *archivo);

}  // namespace dibujos
