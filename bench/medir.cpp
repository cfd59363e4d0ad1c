// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the real game windows, driven as a player drives them: play,
// reaction, walking tick, CPU at rest and walking, memory after the whole plot;
// and, in worlds of more and more screens, memory and screen changes over a
// visit of every screen.
#include "analisis/pista.h"
#include "analisis/revision.h"
#include "analisis/solucion.h"
#include "apoyo/findeljuego.h"
#include "apoyo/menu.h"
#include "apoyo/piloto.h"
#include "assets/dibujos.h"
#include "content/contenido.h"
#include "medida.h"
#include "mundos.h"
#include "toolkit/programa.h"
#include "toolkit/temporizador.h"
#include "windows/aplicacion.h"
#include "windows/arranque.h"
#include "windows/primero.h"
#include "windows/yasta.h"

#include <sys/resource.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <vector>

using namespace interfaz;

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

// Anonymous resident memory (decoded pictures and heap; not the mapped binary
// or files), KB.
long rssAnonKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith("RssAnon:"))
            return linea.mid(8).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The event loop runs for that long, as it would while the player does nothing.
void esperar(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// CPU share of one core while the event loop runs for `segundos`, calling
// `cadaCuarto`, where given, every 250 ms.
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

int pantalla(const prueba::Piloto &j) { return j.partida().estado().pantalla; }

int filaDelVerbo(const prueba::Piloto &j, const char *nombre) {
    const std::vector<nucleo::Verbo> &verbos = j.partida().mundo().verbos;
    for (size_t i = 0; i < verbos.size(); ++i)
        if (qstrcmp(verbos[i].nombre, nombre) == 0)
            return int(i);
    qFatal("no verb %s", nombre);
}

// An arrow, and its walk ticked through to the next screen.
void cruzar(prueba::Piloto &j, Lado lado) {
    const int antes = pantalla(j);
    j.partida().flecha(lado);
    tk::Temporizador &t = j.reloj(lado == Lado::Derecha ? Reloj::FlechaDerecha : Reloj::FlechaIzquierda);
    while (pantalla(j) == antes)
        t.fire();
}

// The click-walk under way ticked through to its end, so that the rules
// switch its timers off.
void acabarPaseo(prueba::Piloto &j) {
    while (j.reloj(nucleo::Reloj::Paseo).enabled())
        j.reloj(nucleo::Reloj::Paseo).fire();
}

// One action of the plan, as the player does it: an arrow walked through to
// the next screen, or a whole sentence and the conversation it may start, to
// its end.
void hacer(prueba::Piloto &j, const analisis::Accion &a) {
    if (a.tipo == analisis::Accion::Tipo::Flecha) {
        cruzar(j, a.lado);
        return;
    }
    QStringList nombres;
    for (const analisis::Nombrable &n : a.nombres)
        nombres << n.nombre;
    j.partida().decir(a.verbo, nombres);
    while (j.botonContinuar()->visible())
        j.partida().continuar();
}

// The whole plot as the game finds it, its shortest winning plan, but for
// the last action.
std::vector<analisis::Accion> jugarLaTrama(prueba::Piloto &j) {
    const std::vector<analisis::Accion> plan = analisis::Solucion(j.partida().mundo()).plan();
    for (size_t k = 0; k + 1 < plan.size(); ++k)
        hacer(j, plan[k]);
    return plan;
}

// A command's key said as the player would build it: its verb (the longest
// prefix that starts it), then its things.
void decirClave(prueba::Piloto &j, const char *clave) {
    const QString frase = QString::fromUtf8(clave);
    const std::vector<nucleo::Verbo> &verbos = j.partida().mundo().verbos;
    int elegido = -1;
    for (size_t i = 0; i < verbos.size(); ++i)
        if (frase.startsWith(QString::fromUtf8(verbos[i].prefijo).toUpper()) &&
            (elegido < 0 || qstrlen(verbos[i].prefijo) > qstrlen(verbos[size_t(elegido)].prefijo)))
            elegido = int(i);
    if (elegido < 0)
        qFatal("no verb starts \"%s\"", clave);
    const nucleo::Verbo &v = verbos[size_t(elegido)];
    const QString resto = frase.mid(qstrlen(v.prefijo));
    const QString con = QStringLiteral(" CON ");
    j.partida().decir(elegido, v.cosas > 1 && resto.contains(con) ? resto.split(con) : QStringList{resto});
}

// One way from a screen to another: an arrow, or a door (a command that enters a place).
struct Ruta {
    int hacia;
    Lado lado;
    const nucleo::Orden *puerta = nullptr;
};

std::vector<Ruta> rutasDesde(const nucleo::Mundo &m, int n) {
    std::vector<Ruta> r;
    const nucleo::Pantalla &p = *m.pantalla(n);
    if (p.adelante.destino)
        r.push_back({p.adelante.destino, Lado::Derecha});
    if (p.atras.destino)
        r.push_back({p.atras.destino, Lado::Izquierda});
    for (const std::vector<nucleo::Orden> *ordenes : {&p.ordenes, &m.globales})
        for (const nucleo::Orden &o : *ordenes)
            if (o.pantalla && !o.si)
                r.push_back({o.pantalla, Lado::Derecha, &o});
    return r;
}

// The first step of the shortest way to the nearest screen not seen yet;
// nothing when every screen was.
std::optional<Ruta> haciaLoNoVisto(const nucleo::Mundo &m, int desde, const std::vector<bool> &visto) {
    std::map<int, std::pair<int, Ruta>> previa;  // each screen reached: from where, by which way
    std::queue<int> cola;
    cola.push(desde);
    previa.emplace(desde, std::pair{0, Ruta{desde, Lado::Derecha}});
    while (!cola.empty()) {
        int n = cola.front();
        cola.pop();
        if (!visto[size_t(n)]) {
            while (previa.at(n).first != desde)
                n = previa.at(n).first;
            return previa.at(n).second;
        }
        for (const Ruta &r : rutasDesde(m, n))
            if (previa.emplace(r.hacia, std::pair{n, r}).second)
                cola.push(r.hacia);
    }
    return std::nullopt;
}

// How long a screen change took: on the clock, and of the window thread's
// own processor time (the rest is the thread waiting, for the processor or for
// others), ms.
struct Duracion {
    double reloj = 0, procesador = 0;
};

// Takes the route; returns the time from the door's sentence, or the arrow
// walk's last tick, to the window painted with the new screen.
Duracion tomar(prueba::Piloto &j, const Ruta &r) {
    QElapsedTimer t;
    double cpu = 0;
    if (r.puerta) {
        t.start();
        cpu = cpuDelHiloMs();
        decirClave(j, r.puerta->claves.front());
    } else {
        // A twip short of the edge: the walk's next tick leaves the screen.
        const nucleo::Mundo &m = j.partida().mundo();
        const bool derecha = r.lado == Lado::Derecha;
        j.partida().colocarDetective(derecha ? m.bordeDerecho - 1 : m.bordeIzquierdo + 1, j.partida().paseo().top());
        j.partida().flecha(r.lado);
        j.ventana()->repaint();
        tk::Temporizador &reloj = j.reloj(derecha ? Reloj::FlechaDerecha : Reloj::FlechaIzquierda);
        t.start();
        cpu = cpuDelHiloMs();
        reloj.fire();
    }
    j.ventana()->repaint();
    const Duracion d{t.nsecsElapsed() / 1e6, cpuDelHiloMs() - cpu};
    if (pantalla(j) != r.hacia)
        qFatal("on screen %d, not %d", pantalla(j), r.hacia);
    return d;
}

// Between two screen changes: far less than a player takes (even at the
// fastest step, a walk across a screen is tens of ticks of 16 ms), and time
// enough for the screens ahead to be decoded.
constexpr int kPausaMs = 50;

// Every screen of a world of that many, visited by its arrows and doors, each
// next the nearest not seen yet: the highest anonymous memory, sampled after
// each screen change and again after the pause that follows it; the slowest
// screen change, and the most processor time the window thread spent on one.
// 11 screens: the real world as the game has it; more: the real one repeated,
// its copies' backgrounds read from `carpeta`.
int visita(tk::Entorno &entorno, int pantallas, const QString &carpeta) {
    prepararPrograma();
    entorno.alTerminar([] {});
    const bool real = pantallas == int(contenido::mundo().pantallas.size());
    const std::unique_ptr<mundos::Repetido> repetido = real ? nullptr : mundos::repetir(pantallas);
    const auto app = real ? std::make_unique<Aplicacion>(entorno)
                          : std::make_unique<Aplicacion>(entorno, repetido->mundo, mundos::origen(carpeta));
    const nucleo::Mundo &mundo = app->mundo();
    PrimeraPintura pm("Primero");
    app->primero().show();
    esperarPintura(pm);
    esperar(300);
    const prueba::Menu menu(app->primero());
    PrimeraPintura pj("Juego");
    clicEn(menu.botonJugar, menu.botonJugar->rect().center());
    esperarPintura(pj);
    prueba::Piloto j(app->juego(), app->dibujos());

    std::vector<bool> visto(mundo.pantallas.size() + 1);
    visto[0] = visto[size_t(pantalla(j))] = true;
    long rss = rssAnonKb();
    Duracion peor;
    int cambios = 0;
    for (;;) {
        esperar(kPausaMs);
        rss = std::max(rss, rssAnonKb());
        const std::optional<Ruta> r = haciaLoNoVisto(mundo, pantalla(j), visto);
        if (!r)
            break;
        const Duracion d = tomar(j, *r);
        peor = {std::max(peor.reloj, d.reloj), std::max(peor.procesador, d.procesador)};
        ++cambios;
        visto[size_t(r->hacia)] = true;
        rss = std::max(rss, rssAnonKb());
    }
    std::printf("pantallas %d\n", int(std::count(visto.begin() + 1, visto.end(), true)));
    std::printf("cambios %d\n", cambios);
    std::printf("rss_anon_kb %ld\n", rss);
    std::printf("cambio_ms %.3f\n", peor.reloj);
    std::printf("cambio_cpu_ms %.3f\n", peor.procesador);
    return 0;
}

// Reaction: "Mirar" then a click on the tree, until the answer is in the list
// and painted; then one walking step with its repaint. The timers stay still.
void reaccionYPaso(tk::Entorno &entorno, prueba::Piloto &j) {
    QElapsedTimer t;
    tk::TiempoManual tiempo(entorno);
    std::vector<double> reaccion;
    const QPoint arbol(1900 / 15, 1200 / 15);
    const int mirar = filaDelVerbo(j, "Mirar");
    for (int i = 0; i < 300; ++i) {
        j.partida().elegirVerbo(mirar);
        t.restart();
        clicEn(j.escena(), arbol);
        j.ventana()->repaint();
        reaccion.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("reaccion_ms %.4f\n", mediana(reaccion));

    // One walking step with its repaint.
    std::vector<double> paso;
    for (int i = 0; i < 600; ++i) {
        if (!j.reloj(nucleo::Reloj::Paseo).enabled())
            j.partida().pulsarEscena({j.detective()->leftTwips() < 4000 ? 8400 : 700, 1000});
        t.restart();
        j.reloj(nucleo::Reloj::Paseo).fire();
        QCoreApplication::processEvents();
        paso.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("paso_ms %.4f\n", mediana(paso));
    acabarPaseo(j);
}

// The CPU at rest and with an arrow ticking that has nowhere to go (walking:
// `andar`, in turns with the minimal program's walk).
void cpuAndando(prueba::Piloto &j) {
    std::printf("cpu_reposo_pct %.3f\n", cpuDurante(10));
    // Into the bar, as its door leads (the walk ends there): no way forward,
    // so the right arrow ticks with nothing to move.
    j.partida().situar(j.partida().situacion().en(3));
    j.partida().colocarDetective(600, j.partida().paseo().top());
    j.partida().mostrar(nucleo::Mando::FlechaDerecha, false);
    j.partida().flecha(Lado::Derecha);
    std::printf("cpu_flecha_sin_salida_pct %.3f\n", cpuDurante(10));
    cruzar(j, Lado::Izquierda);  // the left arrow stops the right one
}

// Up to the first hint alone, with `soloPista`.
int partida(tk::Entorno &entorno, bool soloPista = false) {
    prepararPrograma();
    entorno.alTerminar([] {});
    PrimeraPintura pm("Primero");
    Aplicacion app(entorno);
    app.primero().show();
    esperarPintura(pm);
    const prueba::Menu m(app.primero());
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
    prueba::Piloto j(app.juego(), app.dibujos());
    std::printf("jugar_ms %.3f\n", t.nsecsElapsed() / 1e6);
    std::printf("escala %d\n", dibujos::escala());  // 2: the 2x pictures

    // The first hint: F3 a moment after the game shows, until the answer is
    // in the list and painted.
    QTimer::singleShot(300, &pausa, &QEventLoop::quit);
    pausa.exec();
    QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : j.ventana();
    t.restart();
    QTest::keyClick(foco, Qt::Key_F3);
    j.ventana()->repaint();
    std::printf("primera_pista_ms %.3f\n", t.nsecsElapsed() / 1e6);
    if (soloPista)
        return 0;

    reaccionYPaso(entorno, j);
    cpuAndando(j);

    const std::vector<analisis::Accion> plan = jugarLaTrama(j);
    QTimer::singleShot(0, qApp, [&] {
        std::printf("rss_kb %ld\n", rssPicoKb());
        prueba::FinDelJuego(app.yasta()).botonFin->onClick();
    });
    hacer(j, plan.back());
    std::printf("ganada %d\n", app.hayJuego() && entorno.terminado() ? 1 : 0);
    return 0;
}

// The plot found by the solver, and the content's whole check, which runs it:
// in the real world, or in a world of that many screens made of it.
int solucion(int pantallas) {
    const std::unique_ptr<mundos::Repetido> repetido = pantallas ? mundos::repetir(pantallas) : nullptr;
    const nucleo::Mundo &mundo = repetido ? repetido->mundo : contenido::mundo();
    QElapsedTimer t;
    t.start();
    const analisis::Solucion s(mundo);
    std::printf("solucion_ms %.1f\n", t.nsecsElapsed() / 1e6);
    std::printf("estados %d\n", s.estados());
    std::printf("adelante %d\n", analisis::Pistas::kAdelante);
    std::printf("plan %zu\n", s.plan().size());
    std::printf("ganable %d\n", s.ganable() && s.completa() ? 1 : 0);
    std::printf("completa %d\n", s.completa() ? 1 : 0);
    QSet<QString> nombres;  // as a Debug build's start names them
    for (const QFileInfo &f : QDir(QStringLiteral(":/pictures")).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
        nombres << f.completeBaseName();
    if (repetido)
        for (const QByteArray &f : repetido->fondos)
            nombres << QString::fromUtf8(f);
    t.restart();
    const QStringList problemas = analisis::revisar(mundo, nombres);
    std::printf("revisar_ms %.1f\n", t.nsecsElapsed() / 1e6);
    std::printf("problemas %lld\n", qlonglong(problemas.size()));
    for (const QString &p : problemas)
        std::printf("problema %s\n", qPrintable(p));
    return 0;
}

// The walk alone, back and forth for that long, once the game has settled:
// the CPU it took. The minimal program's `andar` walks a figure the same way.
int andar(tk::Entorno &entorno, double segundos) {
    prepararPrograma();
    entorno.alTerminar([] {});
    Aplicacion app(entorno);
    app.primero().show();
    prueba::Menu(app.primero()).jugar();
    prueba::Piloto j(app.juego(), app.dibujos());
    if (!QTest::qWaitForWindowExposed(j.ventana()))
        return 1;
    cpuDurante(2);  // the hints' search and the screens ahead done
    std::printf("cpu_andando_pct %.3f\n", cpuDurante(segundos, [&] {
                    if (!j.reloj(nucleo::Reloj::Paseo).enabled())
                        j.partida().pulsarEscena({j.detective()->leftTwips() < 4000 ? 8400 : 700, 1000});
                }));
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication a(argc, argv);
    tk::Entorno entorno;
    const QStringList args = QCoreApplication::arguments();
    const QString modo = args.value(1);
    if (modo == "partida")
        return partida(entorno);
    if (modo == "pista")
        return partida(entorno, true);
    if (modo == "solucion")
        return solucion(args.value(2).toInt());
    if (modo == "andar")
        return andar(entorno, args.value(2, QStringLiteral("10")).toDouble());
    if (modo == "dibujar" && args.size() == 4) {
        mundos::dibujarCopias(args[2], args[3].toInt());
        return 0;
    }
    if (modo == "visita" && args.size() == 4)
        return visita(entorno, args[2].toInt(), args[3]);
    std::fprintf(stderr,
                 "uso: medir partida\n"
                 "     medir pista\n"
                 "     medir solucion [PANTALLAS]\n"
                 "     medir andar [SEGUNDOS]\n"
                 "     medir dibujar CARPETA PANTALLAS\n"
                 "     medir visita PANTALLAS CARPETA\n");
    return 2;
}
