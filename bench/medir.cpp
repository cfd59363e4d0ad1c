// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the real game windows, driven as a player drives them: play,
// reaction, walking tick, CPU at rest and walking, memory after the whole plot.
#include "assets/dibujos.h"
#include "medida.h"
#include "toolkit/temporizador.h"
#include "windows/aplicacion.h"
#include "windows/arranque.h"
#include "windows/juego.h"
#include "windows/primero.h"
#include "windows/yasta.h"

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace medida;

namespace {

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void clicEn(QWidget *control, QPoint p) {
    QWidget *v = control->window();
    QTest::mouseClick(v->windowHandle(), Qt::LeftButton, {}, control->mapTo(v, p));
}

// CPU share of one core while the event loop runs for `segundos`.
double cpuDurante(double segundos, const std::function<void()> &cadaCuarto = {}) {
    QEventLoop bucle;
    QTimer fin;
    fin.setSingleShot(true);
    QObject::connect(&fin, &QTimer::timeout, &bucle, &QEventLoop::quit);
    QTimer cuarto;
    if (cadaCuarto) {
        QObject::connect(&cuarto, &QTimer::timeout, cadaCuarto);
        cuarto.start(250);
    }
    const double antes = cpuSegundos();
    fin.start(int(segundos * 1000));
    bucle.exec();
    return 100.0 * (cpuSegundos() - antes) / segundos;
}

using nucleo::Lado;
using nucleo::Reloj;

int pantalla(const Juego &j) { return j.partida().estado().pantalla; }

int filaDelVerbo(const Juego &j, const char *nombre) {
    const std::vector<nucleo::Verbo> &verbos = j.partida().mundo().verbos;
    for (size_t i = 0; i < verbos.size(); ++i)
        if (qstrcmp(verbos[i].nombre, nombre) == 0)
            return int(i);
    qFatal("no verb %s", nombre);
}

// An arrow, and its walk ticked through to the next screen.
void cruzar(Juego &j, Lado lado) {
    const int antes = pantalla(j);
    j.partida().flecha(lado);
    tk::Temporizador &t = j.reloj(lado == Lado::Derecha ? Reloj::FlechaDerecha : Reloj::FlechaIzquierda);
    while (pantalla(j) == antes)
        t.fire();
}

// The click-walk under way ticked through to its end, so that the rules
// switch its timers off.
void acabarPaseo(Juego &j) {
    while (j.relojPaseo->enabled())
        j.relojPaseo->fire();
}

// A whole sentence, as the player builds it: its verb (the longest prefix
// that starts it), then its things, the last one closing it; then the
// conversation it may start, to its end.
void orden(Juego &j, const char *texto) {
    const QString frase = QString::fromUtf8(texto);
    const std::vector<nucleo::Verbo> &verbos = j.partida().mundo().verbos;
    int elegido = -1;
    for (size_t i = 0; i < verbos.size(); ++i)
        if (frase.startsWith(QString::fromUtf8(verbos[i].prefijo)) &&
            (elegido < 0 || qstrlen(verbos[i].prefijo) > qstrlen(verbos[size_t(elegido)].prefijo)))
            elegido = int(i);
    if (elegido < 0)
        qFatal("no verb starts \"%s\"", texto);
    const nucleo::Verbo &v = verbos[size_t(elegido)];
    const QString resto = frase.mid(qstrlen(v.prefijo));
    const QString con = QStringLiteral(" con ");
    j.partida().decir(elegido, v.cosas > 1 && resto.contains(con) ? resto.split(con) : QStringList{resto});
    while (j.botonContinuar->visible())
        j.partida().continuar();
}

// The whole plot, by the game's own rules.
void jugarLaTrama(Juego &j) {
    auto der = [&] { cruzar(j, Lado::Derecha); };
    auto izq = [&] { cruzar(j, Lado::Izquierda); };
    izq();  // 2
    orden(j, "Coger Coche");
    der();
    der();
    der();  // 1, 4, 5
    orden(j, "Coger Papel");
    izq();
    izq();                       // 4, 1
    orden(j, "Golpear Puerta");  // 3
    orden(j, "Usar Papel con Muerto");
    izq();
    der();  // 1, 4
    orden(j, "Usar Papel con Sangre");
    der();
    der();                     // 5, 6
    orden(j, "Usar Puerta");   // 7
    orden(j, "Usar Oficina");  // 9
    orden(j, "Usar Papel y sangre con Jefe");
    izq();
    izq();
    izq();                    // 7, 6, 5
    orden(j, "Usar Camino");  // 10
    orden(j, "Usar Puerta");  // 11
    orden(j, "Hablar con Cornudo");
    izq();
    izq();
    der();                          // 10, 5, 6
    orden(j, "Usar Puerta");        // 7
    orden(j, "Usar Oficina/Aseo");  // 8
    orden(j, "Usar Calienta Burras con Vater");
    orden(j, "Usar Super Calienta Burras con Sangre de Jim");
    izq();
    izq();
    izq();
    izq();  // 7, 6, 5, 4
}

int partida() {
    prepararPrograma();
    tk::alTerminar([] {});
    PrimeraPintura pm("Primero");
    Aplicacion app;
    app.primero().show();
    const dibujos::Precarga precarga(app.mundo());
    esperarPintura(pm);
    Primero &m = app.primero();
    // A player takes a moment to reach the play button.
    QEventLoop pausa;
    QTimer::singleShot(300, &pausa, &QEventLoop::quit);
    pausa.exec();

    // Play: the click on Jugar until the game window is painted.
    QElapsedTimer t;
    PrimeraPintura pj("Juego");
    t.start();
    clicEn(m.botonJugar, m.botonJugar->rect().center());
    esperarPintura(pj);
    Juego &j = app.juego();
    std::printf("jugar_ms %.3f\n", t.nsecsElapsed() / 1e6);
    std::printf("escala %d\n", dibujos::escala());  // 2: the 2x pictures

    {
        tk::TiempoManual tiempo;  // the timers stay still while reactions are timed
        // Reaction: "Mirar" then a click on the tree, until the answer is in the list and painted.
        std::vector<double> reaccion;
        const QPoint arbol(1900 / 15, 1200 / 15);
        const int mirar = filaDelVerbo(j, "Mirar");
        for (int i = 0; i < 300; ++i) {
            j.partida().elegirVerbo(mirar);
            t.restart();
            clicEn(j.escena, arbol);
            j.repaint();
            reaccion.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("reaccion_ms %.4f\n", mediana(reaccion));

        // One walking step with its repaint.
        std::vector<double> paso;
        for (int i = 0; i < 600; ++i) {
            if (!j.relojPaseo->enabled())
                j.partida().pulsarEscena(j.detective->left() < 4000 ? 8400 : 700, 1000);
            t.restart();
            j.relojPaseo->fire();
            QCoreApplication::processEvents();
            paso.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("paso_ms %.4f\n", mediana(paso));
        acabarPaseo(j);
    }

    std::printf("cpu_reposo_pct %.3f\n", cpuDurante(10));
    std::printf("cpu_andando_pct %.3f\n", cpuDurante(10, [&] {
                    if (!j.relojPaseo->enabled())
                        j.partida().pulsarEscena(j.detective->left() < 4000 ? 8400 : 700, 1000);
                }));
    // Into the bar, as its door leads (the walk ends there): no way forward,
    // so the right arrow ticks with nothing to move.
    j.partida().paseo().entrar(3);
    j.partida().mostrar(nucleo::Mando::FlechaDerecha, false);
    j.partida().flecha(Lado::Derecha);
    std::printf("cpu_flecha_sin_salida_pct %.3f\n", cpuDurante(10));
    cruzar(j, Lado::Izquierda);  // the left arrow stops the right one

    jugarLaTrama(j);
    QTimer::singleShot(0, qApp, [&] {
        std::printf("rss_kb %ld\n", rssPicoKb());
        app.yasta().botonFin->onClick();
    });
    orden(j, "Usar Hiper Calienta Burras con Negro");
    std::printf("ganada %d\n", app.hayJuego() && tk::terminado() ? 1 : 0);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication a(argc, argv);
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (modo == "partida")
        return partida();
    std::fprintf(stderr, "uso: medir partida\n");
    return 2;
}
