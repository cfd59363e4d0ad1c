// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the game's measures, screens and picture catalogue for the art
// scripts, one line each (window twips, scene twips and pixels, as the rules
// give them in src/core/medidas.h):
//   escena <left> <top> <width> <height> <scene twips per art pixel across> <down> <twips per window pixel>
//   inicio <screen> <Left> <Top>
//   muerto <izquierda> <derecha> <arriba> <abajo>
//   pantalla <n> <background> <left bound> <right bound>
//   cosa <n> <izquierda> <derecha> <arriba> <abajo> <name, which may hold blanks>
//   dibujo <file> <width> <height> <opaco|transparente> [<file it mirrors>]
#include "assets/dibujos.h"
#include "content/contenido.h"
#include "core/medidas.h"
#include "toolkit/controles.h"

#include <cstdio>

int main() {
    const nucleo::Mundo &m = contenido::mundo();
    std::printf("escena %g %g %g %g %.9g %.9g %g\n", double(nucleo::kEscenaLeft), double(nucleo::kEscenaTop),
                double(nucleo::kEscenaAncho), double(nucleo::kEscenaAlto), double(nucleo::kTwipsPorPixelDeArteX),
                double(nucleo::kTwipsPorPixelDeArteY), double(tk::kTwipsPorPixel));
    std::printf("inicio %d %g %g\n", m.inicio.pantalla, double(m.inicio.left), double(m.inicio.top));
    const nucleo::Caja &k = m.muerto.caja;
    std::printf("muerto %g %g %g %g\n", double(k.izquierda), double(k.derecha), double(k.arriba), double(k.abajo));
    for (size_t i = 0; i < m.pantallas.size(); ++i) {
        const nucleo::Pantalla &p = m.pantallas[i];
        std::printf("pantalla %zu %s %g %g\n", i + 1, p.fondo, double(p.limites.izquierda), double(p.limites.derecha));
        for (const nucleo::Cosa &c : p.cosas)
            std::printf("cosa %zu %g %g %g %g %s\n", i + 1, double(c.caja.izquierda), double(c.caja.derecha),
                        double(c.caja.arriba), double(c.caja.abajo), c.nombre);
    }
    for (const dibujos::Dibujo &d : dibujos::catalogo())
        std::printf("dibujo %s %d %d %s%s%s\n", d.archivo, d.ancho, d.alto, d.transparente ? "transparente" : "opaco",
                    d.espejoDe ? " " : "", d.espejoDe ? d.espejoDe : "");
}
