// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranque.h"

#include "../assets/construir.h"
#include "../assets/dibujos.h"

#include <QApplication>

void prepararPrograma() {
    disenos::prepararFuentes();
    // At scale 2 the 64 px rendering; the icon scales it for every size asked.
    QApplication::setWindowIcon(QIcon(dibujos::cargar("icono")));
}
