// SPDX-License-Identifier: GPL-3.0-or-later
#include "../analisis/revision.h"
#include "../content/contenido.h"
#include "../content/teclas.h"
#include "../content/textos.h"
#include "../toolkit/escritorio.h"
#include "../toolkit/programa.h"
#include "aplicacion.h"
#include "arranque.h"
#include "primero.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace interfaz;

#ifndef NDEBUG
namespace {

// The documents that list the keys, from the source tree this build was made
// from; none where it is not there.
std::vector<analisis::ListaDeTeclas> documentosDeTeclas() {
    std::vector<analisis::ListaDeTeclas> r;
#ifdef TELMURCIO_RAIZ
    const std::pair<const char *, const char *> documentos[] = {
        {"README.md", "markdown"},
        {"packaging/man/telmurcio.6", "man"},
        {"packaging/man/telmurcio.es.6", "man"},
        {"packaging/org.telmurcio.DetectiveTelmurcio.metainfo.xml.in", "xml"},
    };
    for (const auto &[archivo, formato] : documentos) {
        QFile f(QStringLiteral(TELMURCIO_RAIZ "/") + QLatin1String(archivo));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString nombre = QLatin1String(archivo);
        r.push_back({nombre, analisis::teclasDelDocumento(QString::fromUtf8(f.readAll()), QLatin1String(formato)),
                     !nombre.endsWith(QLatin1String(".es.6")) && !nombre.endsWith(QLatin1String(".xml.in"))});
    }
#endif
    return r;
}

// A Debug build checks its content first: every problem on stderr, and no
// game. The names are those of the embedded pictures, :/pictures/NAME.gif;
// answer lines are measured in a list built as the game window's.
bool contenidoEnOrden() {
    QSet<QString> dibujos;
    for (const QFileInfo &f : QDir(QStringLiteral(":/pictures")).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
        dibujos << f.completeBaseName();
    QStringList problemas = analisis::revisar(contenido::mundo(), dibujos, renglonDeRespuestas());
    const std::vector<contenido::Tecla> tabla = contenido::tabla(contenido::mundo().verbos);
    std::vector<analisis::FilaDeTeclas> teclas(tabla.size());
    std::transform(tabla.begin(), tabla.end(), teclas.begin(), [](const contenido::Tecla &t) {
        return analisis::FilaDeTeclas{t.nombre, t.enIngles, t.codigos};
    });
    problemas << analisis::revisarTeclas(teclas, documentosDeTeclas());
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
