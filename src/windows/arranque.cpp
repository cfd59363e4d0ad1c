// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranque.h"

#include "../assets/construir.h"
#include "../assets/dibujos.h"

#include <QApplication>

void prepararPrograma() {
    disenos::prepararFuentes();
    QApplication::setWindowIcon(QIcon(dibujos::cargar("icono")));
}
