// SPDX-License-Identifier: GPL-3.0-or-later
#include "../analisis/revision.h"
#include "../content/contenido.h"
#include "../content/textos.h"
#include "../toolkit/escritorio.h"
#include "../toolkit/programa.h"
#include "aplicacion.h"
#include "arranque.h"
#include "primero.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace interfaz;

#ifndef NDEBUG
namespace {

// A Debug build checks its content first: every problem on stderr, and no
// game. The names are those of the embedded pictures, :/pictures/NAME.gif.
bool contenidoEnOrden() {
    QSet<QString> dibujos;
    for (const QFileInfo &f : QDir(QStringLiteral(":/pictures")).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
        dibujos << f.completeBaseName();
    const QStringList problemas = analisis::revisar(contenido::mundo(), dibujos);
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
#ifndef NDEBUG
    if (!contenidoEnOrden())
        return 1;
#endif
    // Wayland compositors match the window to its menu entry (name, icon) by this id.
    QGuiApplication::setDesktopFileName("org.telmurcio.DetectiveTelmurcio");
    prepararPrograma();
    tk::Entorno entorno;  // outlives the windows
    Aplicacion app(entorno);
    app.primero().show();
    app.primero().activateWindow();  // the keyboard is the menu's, with or without a window manager
    return a.exec();
}
