// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For people making content: every thing's box, the corpse's while it shows,
// and the detective's walking bounds, outlined over the scene of a game window.
#include "../content/teclas.h"

#include <QWidget>
#include <memory>

class Juego;
class Teclado;

// A see-through layer over the scene that the pointer passes through. It
// follows the screen on show at every paint; F2 shows or hides it.
class Contornos : public QWidget {
public:
    explicit Contornos(Juego &juego);
    ~Contornos() override;

    // The workshop's keys, in the game window beside the game's own.
    static const std::vector<teclas::Fila<Contornos>> &teclas();
    // Shown if hidden, hidden if shown; over the name labels made since.
    void alternar(int);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Juego &juego_;
    std::unique_ptr<Teclado> teclado_;
};
