// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranque.h"

#include "../assets/construir.h"
#include "../assets/disenos.h"
#include "../toolkit/controles.h"

#include <malloc.h>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstring>

namespace interfaz {

void prepararPrograma() {
    // Each big block (a decoded picture) gets pages of its own, given back to
    // the system when it is freed. Left to itself, glibc raises this bound as
    // big blocks are freed, and then keeps the next ones' pages in its heaps
    // after they go: the game's memory would follow its past, not what it shows.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    dibujos::prepararFuentes();
}

analisis::Renglon renglonDeRespuestas() {
    const auto &cs = dibujos::juego.controles;
    const auto c = std::find_if(
        cs.begin(), cs.end(), [](const dibujos::DisenoDeControl &x) { return std::strcmp(x.nombre, "mensajes") == 0; });
    if (c == cs.end())
        return {};
    // The list as the window builder makes it, full enough for its scroll bar,
    // laid out but never on screen.
    tk::Lista lista(nullptr);
    lista.setAttribute(Qt::WA_DontShowOnScreen);
    lista.colocar(c->left, c->top, c->width, c->height);
    lista.setFont(dibujos::fuente(c->fuente));
    for (int i = 0; i < 20; ++i)
        lista.addItem(QStringLiteral("línea"));
    lista.show();
    QApplication::processEvents();
    // An item's text stands off the view's edges by the focus frame's margin and a pixel.
    const int margen = lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
    int cabe = lista.viewport()->width() - 2 * margen;
    if (!lista.verticalScrollBar()->isVisible())
        cabe -= lista.verticalScrollBar()->sizeHint().width();
    lista.hide();
    const QFontMetrics medida(lista.font());
    return {[medida](const QString &linea) { return medida.horizontalAdvance(linea); }, cabe};
}

}  // namespace interfaz
