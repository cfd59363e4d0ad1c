// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the game does it, up to the main menu's first paint; prints the
// wall-clock moment that paint begins (ns since the epoch), then quits.
#include "windows/arranque.h"
#include "medida.h"
#include "toolkit/programa.h"
#include "windows/aplicacion.h"
#include "windows/primero.h"

#include <cstdio>

using namespace interfaz;
using namespace medida;

int main(int argc, char **argv) {
    QApplication a(argc, argv);
    prepararPrograma();
    tk::Entorno entorno;  // outlives the windows, as in main
    PrimeraPintura p("Primero");
    Aplicacion app(entorno);
    app.primero().show();
    esperarPintura(p);
    std::printf("pintada %lld\n", p.momento);
    std::printf("rss_kb %ld\n", rssPicoKb());
    return 0;
}
