// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop: the game window opened straight on a screen, for people making
// content. Not the game: the game itself takes no command line.
#include "../analisis/grafico.h"
#include "../analisis/plan.h"
#include "../analisis/solucion.h"
#include "../content/contenido.h"
#include "../toolkit/programa.h"
#include "../windows/aplicacion.h"
#include "../windows/arranque.h"
#include "../windows/juego.h"
#include "contornos.h"
#include "preparar.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <optional>

using namespace taller;

using namespace interfaz;

int main(int argc, char *argv[]) {
    // Read before any window, so that --help and mistakes need no display.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const auto leido = leerOpciones(argumentos, contenido::mundo());
    if (const QString *aviso = std::get_if<QString>(&leido)) {
        std::fprintf(stderr, "%s\n", qPrintable(*aviso));
        return aviso->startsWith(QLatin1String("Usage")) ? 0 : 2;
    }
    const Preparativos &p = std::get<Preparativos>(leido);
    if (p.grafico || p.plan) {  // the chart or the plan from that set-up, printed: no window
        const nucleo::Mundo &mundo = contenido::mundo();
        const analisis::Solucion desdeElInicio(mundo);
        const nucleo::Situacion inicio = desdeElInicio.situacion(0);
        const nucleo::Situacion aqui = situacionPreparada(mundo, inicio, p);
        std::optional<analisis::Solucion> desdeAqui;
        if (aqui.clave() != inicio.clave())
            desdeAqui.emplace(mundo, aqui);
        const analisis::Solucion &solucion = desdeAqui ? *desdeAqui : desdeElInicio;
        QFile guardado(p.comparar);
        const QString antes = !p.plan && !p.comparar.isEmpty() && guardado.open(QIODevice::ReadOnly)
                                  ? QString::fromUtf8(guardado.readAll())
                                  : QString();
        const QByteArray texto =
            (p.plan ? analisis::planEscrito(mundo, solucion) : analisis::graficoDelCaso(mundo, solucion, antes))
                .toUtf8();
        std::fwrite(texto.constData(), 1, size_t(texto.size()), stdout);
        return 0;
    }
    QApplication a(argc, argv);
    prepararPrograma();
    if (p.revisar) {  // the Debug start's check, against this source tree's documents: no window
        const QStringList problemas = revisarAlEmpezar(QStringLiteral(TELMURCIO_RAIZ));
        for (const QString &problema : problemas)
            std::fprintf(stderr, "%s\n", qUtf8Printable(problema));
        return problemas.isEmpty() ? 0 : 1;
    }
    tk::Entorno entorno;  // outlives the windows
    Aplicacion app(entorno);
    Juego &juego = app.juego();
    preparar(app.partida(), p);
    auto *contornos = new Contornos(juego, app.partida());
    contornos->setVisible(p.cajas);
    juego.show();
    juego.activateWindow();
    return a.exec();
}
