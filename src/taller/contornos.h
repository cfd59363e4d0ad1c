// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For people making content: every thing's box, the corpse's while it shows,
// and the detective's walking bounds, outlined over the scene of a game window.
#include <QWidget>

class Juego;

// A see-through layer over the scene that the pointer passes through. It
// follows the screen on show at every paint; F2 shows or hides it.
class Contornos : public QWidget {
public:
    explicit Contornos(Juego &juego);
    ~Contornos() override;

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    Juego &juego_;
};
