// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of what a player sees at five moments, to compare pixel by pixel
// before and after a change that must not show: the game at the start, a
// conversation at its first step, Space held, the F1 box and the end window.
// Usage: telmurcio_fotos DIR (with QT_QPA_PLATFORM=offscreen).
#include "analisis/solucion.h"
#include "apoyo/apoyo.h"
#include "apoyo/plan.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

using namespace prueba;

namespace {

void guardar(const QDir &carpeta, QWidget *w, const char *nombre) {
    const QString archivo = carpeta.filePath(QString::fromLatin1(nombre) + QStringLiteral(".png"));
    if (!w || !w->grab().save(archivo))
        std::fprintf(stderr, "no picture for %s\n", nombre);
}

// The first step of the first conversation on the solver's shortest plan.
void conversacion(const QDir &carpeta) {
    Programa p;
    Piloto &j = p.jugar();
    const analisis::Solucion solucion(j.partida().mundo());
    int nodo = 0;
    while (solucion.distancia(nodo) > 0) {
        const int d = solucion.distancia(nodo);
        const analisis::Solucion::Transicion *siguiente = nullptr;
        for (const analisis::Solucion::Transicion &paso : solucion.pasos(nodo))
            if (paso.destino >= 0 && solucion.distancia(paso.destino) == d - 1) {
                siguiente = &paso;
                break;
            }
        if (!siguiente)
            break;
        if (siguiente->accion.charla) {
            j.partida().situar(solucion.situacion(nodo));
            decir(j, siguiente->accion.frase);
            procesar();
            guardar(carpeta, j.ventana(), "conversacion");
            return;
        }
        nodo = siguiente->destino;
    }
    std::fprintf(stderr, "no conversation on the plan\n");
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    prepararAplicacion();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(carpeta.path());
    {
        Programa p;
        guardar(carpeta, p.menu().ventana(), "menu");
        Piloto &j = p.jugar();
        guardar(carpeta, j.ventana(), "inicio");
        pulsarTecla(Qt::Key_Space);
        procesar();
        guardar(carpeta, j.ventana(), "espacio");
        soltarTecla(Qt::Key_Space);
        p.tiempo.avanzar(100);
        procesar();
        dentroDelModal([&] {
            procesar();
            QWidget *caja = QApplication::activeModalWidget();
            guardar(carpeta, caja, "f1");
            if (caja)
                caja->close();
        });
        tecla(Qt::Key_F1);
    }
    conversacion(carpeta);
    {
        Programa p;
        Piloto &j = p.jugar();
        dentroDelModal([&] {
            procesar();
            guardar(carpeta, p.finDelJuego().ventana(), "fin");
            clic(p.finDelJuego().botonFin);
        });
        const AntesDelFin fin = antesDelFin(analisis::Solucion(j.partida().mundo()));
        j.partida().situar(fin.situacion);
        decir(j, fin.accion.frase);
    }
    return 0;
}
