// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's keys, taken by a table (content/teclas.h) before any of its
// controls sees them, whichever has the focus.
#include "../content/teclas.h"

#include <QObject>
#include <functional>
#include <vector>

namespace tk {
class Ventana;
}

// Takes the keys of a table's rows in one window, for what the rows name,
// while it lives.
// A key held (a row with a release) is the game's from any control of the
// window, with any modifier. Any other key is taken once, as the control
// with the focus gets it (not again on its way up to its parents), never
// behind a modal window, and not with a modifier other than Shift (Alt+F4
// and the like stay Qt's). Held down, a key acts once: the toolkit lets no
// repeat through (toolkit/pulsaciones.h).
class Teclado : public QObject {
public:
    template <class Destino>
    Teclado(tk::Ventana *ventana, Destino &destino, const std::vector<teclas::Fila<Destino>> &tabla);
    ~Teclado() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // A row with its operations bound to what does them; each takes which of
    // the row's keys it is.
    struct Atajo {
        std::vector<int> codigos;
        std::function<bool(int)> toma;  // none: always
        std::function<void(int)> pulsar, soltar;
    };
    Teclado(tk::Ventana *ventana, std::vector<Atajo> atajos);

    tk::Ventana *ventana_;
    std::vector<Atajo> atajos_;
};

template <class Destino>
Teclado::Teclado(tk::Ventana *ventana, Destino &d, const std::vector<teclas::Fila<Destino>> &tabla)
    : Teclado(ventana, [&] {
          std::vector<Atajo> r;
          for (const teclas::Fila<Destino> &f : tabla) {
              if (f.codigos.empty() || !f.pulsar)
                  continue;  // Qt's own key
              Atajo a{f.codigos, nullptr, [&d, p = f.pulsar](int cual) { (d.*p)(cual); }, nullptr};
              if (f.toma)
                  a.toma = [&d, t = f.toma](int cual) { return (d.*t)(cual); };
              if (f.soltar)
                  a.soltar = [&d, s = f.soltar](int cual) { (d.*s)(cual); };
              r.push_back(std::move(a));
          }
          return r;
      }()) {}
