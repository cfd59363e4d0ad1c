// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the README's table of keys, made from the key table of the game's
// own world (src/content/teclas.cpp); tools/tabla-de-teclas.sh builds and runs it.
#include "content/contenido.h"
#include "content/teclas.h"

#include <cstdio>

int main() {
    std::fputs(qUtf8Printable(contenido::tablaDelReadme(contenido::mundo().verbos)), stdout);
    return 0;
}
