// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/contenido.h"
#include "../core/revision.h"
#include "aplicacion.h"
#include "arranque.h"
#include "primero.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#ifndef NDEBUG
namespace {

// A Debug build checks its content first: every problem on stderr, and no
// game. The names are those of the embedded pictures, :/pictures/NAME.gif.
bool contenidoEnOrden() {
    QSet<QString> dibujos;
    for (const QFileInfo &f : QDir(QStringLiteral(":/pictures")).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
        dibujos << f.completeBaseName();
    const QStringList problemas = nucleo::revisar(contenido::mundo(), dibujos);
    for (const QString &p : problemas)
        std::fprintf(stderr, "%s\n", qUtf8Printable(p));
    return problemas.isEmpty();
}

}  // namespace
#endif

int main(int argc, char *argv[]) {
    QApplication a(argc, argv);
#ifndef NDEBUG
    if (!contenidoEnOrden())
        return 1;
#endif
    // Wayland compositors match the window to its menu entry (name, icon) by this id.
    QGuiApplication::setDesktopFileName("org.telmurcio.DetectiveTelmurcio");
    prepararPrograma();
    Aplicacion app;
    app.primero().show();
    app.primero().activateWindow();  // the keyboard is the menu's, with or without a window manager
    return a.exec();
}
