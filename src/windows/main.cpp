#include "../assets/dibujos.h"
#include "aplicacion.h"
#include "arranque.h"
#include "primero.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication a(argc, argv);
    prepararPrograma();
    Aplicacion app;
    app.primero().show();
    // The game window's pictures are decoded while the player looks at the menu.
    const dibujos::Precarga precarga;
    return a.exec();
}
