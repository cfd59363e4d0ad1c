// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the game's screens and its picture catalogue for the art scripts, one
// line each (screens in twips):
//   pantalla <n> <background> <left bound> <right bound>
//   cosa <n> <x1> <x2> <y1> <y2> <name, which may hold blanks>
//   dibujo <file> <width> <height> <opaco|transparente> [<file it mirrors>]
#include "assets/dibujos.h"
#include "content/contenido.h"

#include <cstdio>

int main() {
    const nucleo::Mundo &m = contenido::mundo();
    for (size_t i = 0; i < m.pantallas.size(); ++i) {
        const nucleo::Pantalla &p = m.pantallas[i];
        std::printf("pantalla %zu %s %g %g\n", i + 1, p.fondo, double(p.limites.izquierda), double(p.limites.derecha));
        for (const nucleo::Cosa &c : p.cosas)
            std::printf("cosa %zu %g %g %g %g %s\n", i + 1, double(c.caja.x1), double(c.caja.x2), double(c.caja.y1),
                        double(c.caja.y2), c.nombre);
    }
    for (const dibujos::Dibujo &d : dibujos::catalogo())
        std::printf("dibujo %s %d %d %s%s%s\n", d.archivo, d.ancho, d.alto, d.transparente ? "transparente" : "opaco",
                    d.espejoDe ? " " : "", d.espejoDe ? d.espejoDe : "");
}
