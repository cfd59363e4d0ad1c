// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the real game windows, driven as a player drives them: play,
// reaction, walking tick, CPU at rest and walking, memory after the whole plot.
#include "app/aplicacion.h"
#include "app/arranque.h"
#include "app/primero.h"
#include "app/yasta.h"
#include "assets/dibujos.h"
#include "game/juego.h"
#include "medida.h"
#include "toolkit/temporizador.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>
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

void cruzar(Juego &j, void (Juego::*flecha)(), tk::Temporizador *t) {
    const int16_t antes = j.pantalla;
    (j.*flecha)();
    while (j.pantalla == antes)
        t->fire();
}

void orden(Juego &j, const char *frase) {
    j.acciones->setCaption(QString::fromUtf8(frase));
    j.Faltan = 0;
    j.EjecutarFrase();
    while (j.Sconversacion->visible())
        j.Sconversacion_Click();
}

// The whole plot, by the game's own handlers.
void jugarLaTrama(Juego &j) {
    auto der = [&] { cruzar(j, &Juego::Image2_Click, j.TimerBotonDelante.get()); };
    auto izq = [&] { cruzar(j, &Juego::Image4_Click, j.TimerBotonDetras.get()); };
    izq();                                      // 2
    orden(j, "Coger Coche");
    der(); der(); der();                        // 1, 4, 5
    orden(j, "Coger Papel");
    izq(); izq();                               // 4, 1
    orden(j, "Golpear Puerta");                 // 3
    orden(j, "Usar Papel con Muerto");
    izq(); der();                               // 1, 4
    orden(j, "Usar Papel con Sangre");
    der(); der();                               // 5, 6
    orden(j, "Usar Puerta");                    // 7
    orden(j, "Usar Oficina");                   // 9
    orden(j, "Usar Papel y sangre con Jefe");
    izq(); izq(); izq();                        // 7, 6, 5
    orden(j, "Usar Camino");                    // 10
    orden(j, "Usar Puerta");                    // 11
    orden(j, "Hablar con Cornudo");
    izq(); izq(); der();                        // 10, 5, 6
    orden(j, "Usar Puerta");                    // 7
    orden(j, "Usar Oficina/Aseo");              // 8
    orden(j, "Usar Calienta Burras con Vater");
    orden(j, "Usar Super Calienta Burras con Sangre de Jim");
    izq(); izq(); izq(); izq();                 // 7, 6, 5, 4
}

int partida() {
    prepararPrograma();
    tk::alTerminar([] {});
    PrimeraPintura pm("Primero");
    Aplicacion app;
    app.primero().show();
    const dibujos::Precarga precarga;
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
    clicEn(m.Command1, m.Command1->rect().center());
    esperarPintura(pj);
    Juego &j = app.juego();
    std::printf("jugar_ms %.3f\n", t.nsecsElapsed() / 1e6);

    {
        tk::Reloj reloj;  // the timers stay still while reactions are timed
        // Reaction: "Mirar" then a click on the tree, until the answer is in the list and painted.
        std::vector<double> reaccion;
        const QPoint arbol(1900 / 15, 1200 / 15);
        for (int i = 0; i < 300; ++i) {
            j.Mirar_Click();
            t.restart();
            clicEn(j.Image1, arbol);
            j.repaint();
            reaccion.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("reaccion_ms %.4f\n", mediana(reaccion));

        // One walking step with its repaint.
        std::vector<double> paso;
        for (int i = 0; i < 600; ++i) {
            if (!j.Timer1->enabled())
                j.Image1_MouseDown(1, 0, j.Image3->left() < 4000 ? 8400 : 700, 1000);
            t.restart();
            j.Timer1->fire();
            QCoreApplication::processEvents();
            paso.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("paso_ms %.4f\n", mediana(paso));
        for (auto *x : {j.Timer1.get(), j.TimerAndando.get(), j.AndandoAtras.get()})
            x->setEnabled(false);
    }

    std::printf("cpu_reposo_pct %.3f\n", cpuDurante(10));
    std::printf("cpu_andando_pct %.3f\n", cpuDurante(10, [&] {
        if (!j.Timer1->enabled())
            j.Image1_MouseDown(1, 0, j.Image3->left() < 4000 ? 8400 : 700, 1000);
    }));
    for (auto *x : {j.Timer1.get(), j.TimerAndando.get(), j.AndandoAtras.get()})
        x->setEnabled(false);
    j.EntrarEn(3);  // no way forward from the bar: the arrow ticks with nothing to move
    j.Image2_Click();
    std::printf("cpu_flecha_sin_salida_pct %.3f\n", cpuDurante(10));
    j.TimerBotonDelante->setEnabled(false);
    j.TimerAndando->setEnabled(false);
    j.Image4_Click();
    while (j.pantalla == 3)
        j.TimerBotonDetras->fire();

    jugarLaTrama(j);
    QTimer::singleShot(0, qApp, [&] {
        std::printf("rss_kb %ld\n", rssPicoKb());
        app.yasta().Command1_Click();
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
