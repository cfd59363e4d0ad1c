// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/contenido.h"
#include "../content/textos.h"
#include "../toolkit/escritorio.h"
#include "../toolkit/programa.h"
#include "aplicacion.h"
#include "arranque.h"
#include "primero.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace interfaz;

#ifndef NDEBUG
namespace {

// A Debug build checks its content first (as the workshop's --revisar does):
// every problem on stderr, and no game. The key table is checked against the
// documents of the source tree this build was made from.
bool contenidoEnOrden() {
#ifdef TELMURCIO_RAIZ
    const QString raiz = QStringLiteral(TELMURCIO_RAIZ);
#else
    const QString raiz;
#endif
    const QStringList problemas = revisarAlEmpezar(raiz);
    for (const QString &p : problemas)
        std::fprintf(stderr, "%s\n", qUtf8Printable(p));
    return problemas.isEmpty();
}

}  // namespace
#endif

int main(int argc, char *argv[]) {
    // With no screen Qt would abort, in English, with a core file. A platform
    // named on the command line is Qt's to judge.
    const bool plataformaDada = std::any_of(argv + 1, argv + argc, [](const char *a) {
        return std::strcmp(a, "-platform") == 0 || std::strcmp(a, "--platform") == 0;
    });
    if (!plataformaDada && !tk::hayPantalla()) {
        std::fprintf(stderr, "%s\n", contenido::sinPantalla);
        return 1;
    }
    QApplication a(argc, argv);
    const tk::AvisoDePantallaPerdida aviso(a, contenido::pantallaPerdida);
    prepararPrograma();
#ifndef NDEBUG
    if (!contenidoEnOrden())
        return 1;
#endif
    // Wayland compositors match the window to its menu entry (name, icon) by this id.
    QGuiApplication::setDesktopFileName("org.telmurcio.DetectiveTelmurcio");
    tk::Entorno entorno;  // outlives the windows
    Aplicacion app(entorno);
    app.primero().show();
    app.primero().activateWindow();  // the keyboard is the menu's, with or without a window manager
    return a.exec();
}
