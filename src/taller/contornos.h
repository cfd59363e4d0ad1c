// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For people making content: every thing's box, the corpse's while it shows,
// and the detective's walking bounds, outlined over the scene of a game window.
#include <QWidget>
#include <memory>

namespace nucleo {
class Partida;
}
namespace tk {
class Imagen;
class Ventana;
}  // namespace tk
namespace interfaz {
class Teclado;
}  // namespace interfaz

namespace taller {

using interfaz::Teclado;

// A see-through layer over the scene that the pointer passes through. It
// follows the screen on show at every paint; F2 shows or hides it. It finds
// the scene and the detective among the window's controls by their layout names.
class Contornos : public QWidget {
public:
    Contornos(tk::Ventana &ventana, const nucleo::Partida &partida);
    ~Contornos() override;

    // Shown if hidden, hidden if shown; over the name labels made since.
    void alternar();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const nucleo::Partida &partida_;
    const tk::Imagen *detective_;  // his width bounds the walk's right edge
    std::unique_ptr<Teclado> teclado_;
};

}  // namespace taller
