/*
 * Starts Qt, prepares the fonts and window icon, then shows the main menu from Aplicacion and runs
 * the event loop.
 */
#include "../assets/construir.h"
#include "../assets/dibujos.h"
#include "aplicacion.h"
#include "primero.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication a(argc, argv);
    disenos::prepararFuentes();
    QApplication::setWindowIcon(QIcon(dibujos::cargar("icono")));
    Aplicacion app;
    app.primero().show();
    return a.exec();
}
