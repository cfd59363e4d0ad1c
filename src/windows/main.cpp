// SPDX-License-Identifier: GPL-3.0-or-later
#include "../assets/dibujos.h"
#include "aplicacion.h"
#include "arranque.h"
#include "primero.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication a(argc, argv);
    // Wayland compositors match the window to its menu entry (name, icon) by this id.
    QGuiApplication::setDesktopFileName("org.telmurcio.DetectiveTelmurcio");
    prepararPrograma();
    Aplicacion app;
    app.primero().show();
    // The game window's pictures are decoded while the player looks at the menu.
    const dibujos::Precarga precarga(app.mundo());
    return a.exec();
}
