// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of one run: one store of decoded pictures, and one worker
// thread that decodes ahead what play is about to show, by priority: the
// screen on show first, then the screens it leads to, then the rest of the
// catalogue. Backgrounds are kept only near the screen on show, so that memory
// follows what is on show, not the world's size.
#include "dibujos.h"

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

namespace dibujos {

// How the scene shows a background: its size in device pixels, and their
// ratio. With no size, a picture as it is.
struct Medida {
    QSize pixeles;
    qreal dpr = 1;
    bool operator==(const Medida &) const = default;
};

// The screens an arrow or a door (a command that enters a place) leads to from
// screen n: its right arrow's, its left arrow's, then its doors' in the
// script's order, then those of the doors understood on every screen.
std::vector<int> vecinas(const nucleo::Mundo &mundo, int n);

// The store and its worker. Window thread only; the worker is its own.
class Almacen {
public:
    // Backgrounds kept: the one on show and three more, as no real screen leads to more.
    static constexpr int kLimite = 4;

    // The pictures of a run of that world, read where `origen` says.
    Almacen(const nucleo::Mundo &mundo, RutaDeArchivo origen);
    // The worker stops; a picture it is still decoding is dropped.
    ~Almacen();
    Almacen(const Almacen &) = delete;
    Almacen &operator=(const Almacen &) = delete;

    // A picture of the catalogue by its file name, at the pictures' scale: one
    // pixmap shared by every control that shows it, kept for the run. Decoded
    // now if the worker has it not ready (waiting for it if it is at it).
    QPixmap dibujo(const char *archivo);

    // Screen n goes on show: its background stretched to m (the worker's if
    // ready, else decoded now), kept with those of the screens it leads to;
    // the other backgrounds are dropped. Those missing wait for adelantar().
    QPixmap mostrar(int n, const Medida &m);
    // Screen n's background: the one kept, else decoded now and not kept.
    QPixmap fondo(int n, const Medida &m);
    // The backgrounds kept, decoded or on their way: the one on show first.
    const QStringList &guardados() const { return guardados_; }
    int limite() const { return limite_; }
    // At least the one on show is kept.
    void limitar(int limite);

    // The menu has painted: the worker starts. Unless a screen is on show
    // already, screen n (where play starts, its scene at m) comes first and
    // the screens it leads to next; then every other picture of the
    // catalogue not in the store yet.
    void empezar(int n, const Medida &m);
    // The worker may go on with what is asked of it. Called once an arrival
    // is painted, so that it does not take the processor from that paint.
    void adelantar();

    // For tests and measurements: waits until the worker has done all it may;
    // what it has still to decode, by name, in the order it will; and how many
    // pictures the window thread has decoded itself, finding them not ready.
    void esperar();
    QStringList pendientes() const;
    int decodificadosAqui() const { return aqui_; }

private:
    struct Pedido;
    struct Trabajador;  // the worker and what it shares with the window thread
    QString nombre(int n) const;
    QStringList cerca(int n) const;
    Pedido pedido(const QString &nombre, int escala, const Medida &m, int prioridad) const;
    QPixmap tomar(const Pedido &p, bool guardar);
    void encargar(bool tambienElPrimero);
    void soltar();

    const nucleo::Mundo &mundo_;
    RutaDeArchivo origen_;
    int limite_ = kLimite;
    Medida medida_;            // the scene's, when it last showed a screen
    QStringList guardados_;    // kept, the one on show first
    bool enPantalla_ = false;  // a screen has been put on show
    int aqui_ = 0;
    std::unique_ptr<Trabajador> trabajador_;
};

}  // namespace dibujos
