// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranque.h"

#include "../assets/construir.h"
#include "../assets/disenos.h"
#include "../content/contenido.h"
#include "../content/teclas.h"
#include "../toolkit/controles.h"

#include <malloc.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

// The keys each document lists, those of the documents found under `raiz`.
std::vector<analisis::ListaDeTeclas> documentosDeTeclas(const QString &raiz) {
    std::vector<analisis::ListaDeTeclas> r;
    if (raiz.isEmpty())
        return r;
    const std::pair<const char *, const char *> documentos[] = {
        {"README.md", "markdown"},
        {"packaging/man/telmurcio.6", "man"},
        {"packaging/man/telmurcio.es.6", "man"},
        {"packaging/org.telmurcio.DetectiveTelmurcio.metainfo.xml.in", "xml"},
    };
    for (const auto &[archivo, formato] : documentos) {
        QFile f(raiz + u'/' + QLatin1String(archivo));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString nombre = QLatin1String(archivo);
        // The English documents name the keys in English; the Spanish manual and the metainfo in Spanish.
        r.push_back({nombre, analisis::teclasDelDocumento(QString::fromUtf8(f.readAll()), QLatin1String(formato)),
                     !nombre.endsWith(QLatin1String(".es.6")) && !nombre.endsWith(QLatin1String(".xml.in"))});
    }
    return r;
}

}  // namespace

QStringList revisarAlEmpezar(const QString &raiz) {
    QSet<QString> dibujos;
    for (const QFileInfo &f : QDir(QStringLiteral(":/pictures")).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
        dibujos << f.completeBaseName();
    QStringList problemas = analisis::revisar(contenido::mundo(), dibujos, renglonDeRespuestas());
    const std::vector<contenido::Tecla> tabla = contenido::tabla(contenido::mundo().verbos);
    std::vector<analisis::FilaDeTeclas> teclas(tabla.size());
    std::transform(tabla.begin(), tabla.end(), teclas.begin(), [](const contenido::Tecla &t) {
        return analisis::FilaDeTeclas{t.nombre, t.enIngles, t.codigos};
    });
    return problemas << analisis::revisarTeclas(teclas, documentosDeTeclas(raiz));
}

}  // namespace interfaz
