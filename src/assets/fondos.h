// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens' backgrounds, decoded as play comes near them and dropped as it
// moves away, so that memory follows what is on show, not the world's size.
#include "dibujos.h"

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

namespace nucleo {
struct Mundo;
}

namespace dibujos {

// How the scene shows a background: its size in device pixels, and their ratio.
struct Medida {
    QSize pixeles;
    qreal dpr = 1;
};

// The screens an arrow or a door (a command that enters a place) leads to from
// screen n: its right arrow's, its left arrow's, then its doors' in the
// script's order, then those of the doors understood on every screen.
std::vector<int> vecinas(const nucleo::Mundo &mundo, int n);

// The backgrounds, stretched to the scene's pixels. It keeps the one on show
// and those of the screens it leads to (vecinas), up to a bound in all; a
// worker thread decodes those ahead, so an arrival finds its picture ready.
// Any other is decoded when it is asked for. Window thread only.
class Fondos {
public:
    // The one on show and three more: no real screen leads to more.
    static constexpr int kLimite = 4;

    Fondos(const nucleo::Mundo &mundo, Origen origen);
    ~Fondos();
    Fondos(const Fondos &) = delete;
    Fondos &operator=(const Fondos &) = delete;

    // Screen n goes on show: its background (decoded now if the worker has
    // it not ready, waiting for the worker if it is at it), kept with those
    // of the screens it leads to; the rest are dropped. Those missing wait
    // for adelantar().
    QPixmap mostrar(int n, const Medida &m);
    // The worker may decode ahead what is kept and missing. Called once the
    // arrival is painted, so that it does not take the processor from that paint.
    void adelantar();
    // Screen n's background: the one kept (taken from the worker if it has
    // it ready), else decoded now and not kept.
    QPixmap fondo(int n, const Medida &m);

    // The backgrounds kept, decoded or on their way: the one on show first.
    const QStringList &guardados() const { return guardados_; }
    int limite() const { return limite_; }
    // At least the one on show is kept.
    void limitar(int limite);

private:
    struct Trabajador;  // the worker and what it shares with the window thread
    QString nombre(int n) const;
    QPixmap tomar(const QString &nombre, const Medida &m);
    void encargar();

    const nucleo::Mundo &mundo_;
    Origen origen_;
    int limite_ = kLimite;
    Medida medida_;                   // the scene's, when it last showed a screen
    QStringList guardados_;           // kept, the one on show first
    QHash<QString, QPixmap> listos_;  // kept, taken from the worker
    std::unique_ptr<Trabajador> trabajador_;
};

}  // namespace dibujos
