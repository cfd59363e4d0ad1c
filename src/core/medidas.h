// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of the content's coordinates and the sizes that relate them.
// Lengths are in twips, 15 to a pixel of the game window at 100 %, measured
// from one of two corners:
//   - scene twips, from the top left corner of the scene picture: things'
//     boxes, the corpse's box, where a click falls;
//   - window twips, from the top left corner of the game window: the
//     detective's Left and Top, walking bounds, arrivals, name tags, the
//     controls' places and sizes.
// A point of the scene lies kEscenaLeft, kEscenaTop further in window twips
// (aVentana, aEscena). Pixels are the toolkit's (tk::aPixeles, tk::enPixeles).
// A size is in its corner's twips too: there is no separate length.
#include <type_traits>

namespace nucleo {

// Twips from one corner, kept as single-precision floats. A plain number
// makes one (so a table row reads {1200, 3400}); the other corner's twips do
// not, and the number comes back out only by float(t).
template <class Esquina>
class Twips {
public:
    constexpr Twips() = default;
    constexpr Twips(float t) : t_(t) {}  // cppcheck-suppress noExplicitConstructor
    // A double would be rounded to float first, where the arithmetic it
    // comes from was done in double: say float() where that is meant.
    template <class D, std::enable_if_t<std::is_same_v<D, double>, int> = 0>
    Twips(D) = delete;
    constexpr explicit operator float() const { return t_; }
    constexpr explicit operator double() const { return t_; }

    friend constexpr bool operator==(Twips a, Twips b) { return a.t_ == b.t_; }
    friend constexpr bool operator<(Twips a, Twips b) { return a.t_ < b.t_; }
    friend constexpr bool operator<=(Twips a, Twips b) { return a.t_ <= b.t_; }
    friend constexpr bool operator>(Twips a, Twips b) { return a.t_ > b.t_; }
    friend constexpr bool operator>=(Twips a, Twips b) { return a.t_ >= b.t_; }
    constexpr Twips operator-() const { return -t_; }
    constexpr Twips &operator+=(Twips o) { return t_ += o.t_, *this; }
    constexpr Twips &operator-=(Twips o) { return t_ -= o.t_, *this; }
    friend constexpr Twips operator+(Twips a, Twips b) { return a.t_ + b.t_; }
    friend constexpr Twips operator-(Twips a, Twips b) { return a.t_ - b.t_; }
    friend constexpr Twips operator*(float k, Twips a) { return k * a.t_; }
    friend constexpr Twips operator*(Twips a, float k) { return a.t_ * k; }
    friend constexpr Twips operator/(Twips a, float k) { return a.t_ / k; }

private:
    float t_ = 0;
};

struct DesdeLaEscena;
struct DesdeLaVentana;
using TwipsEscena = Twips<DesdeLaEscena>;    // from the scene picture's top left corner
using TwipsVentana = Twips<DesdeLaVentana>;  // from the game window's top left corner

template <class Esquina>
struct Punto {
    Twips<Esquina> x, y;
    constexpr bool operator==(const Punto &) const = default;
};
using PuntoEscena = Punto<DesdeLaEscena>;
using PuntoVentana = Punto<DesdeLaVentana>;

// A size: a width and a height, in the twips of the corner its place is
// measured from.
template <class Esquina>
struct Tamano {
    Twips<Esquina> ancho, alto;
    constexpr bool operator==(const Tamano &) const = default;
};
using TamanoVentana = Tamano<DesdeLaVentana>;

// A rectangle by its edges, edges included (a row reads {left, right, top,
// bottom}).
template <class Esquina>
struct CajaDe {
    Twips<Esquina> izquierda, derecha, arriba, abajo;
    constexpr bool contiene(Twips<Esquina> x, Twips<Esquina> y) const {
        return x >= izquierda && x <= derecha && y >= arriba && y <= abajo;
    }
    constexpr Twips<Esquina> ancho() const { return derecha - izquierda; }
    constexpr Twips<Esquina> alto() const { return abajo - arriba; }
    // Overlapping by more than an edge.
    constexpr bool seCruzaCon(const CajaDe &o) const {
        return izquierda < o.derecha && o.izquierda < derecha && arriba < o.abajo && o.arriba < abajo;
    }
    // Grown by that much on every side.
    constexpr CajaDe ampliada(Twips<Esquina> m) const { return {izquierda - m, derecha + m, arriba - m, abajo + m}; }
    constexpr bool operator==(const CajaDe &) const = default;
};
using Caja = CajaDe<DesdeLaEscena>;  // inside the scene picture: things, the corpse
using CajaVentana = CajaDe<DesdeLaVentana>;

// Where the scene picture stands in the game window, and its size.
constexpr TwipsVentana kEscenaLeft = 120, kEscenaTop = 120;
constexpr TwipsEscena kEscenaAncho = 9075, kEscenaAlto = 4155;

// The one way between the two corners: by where the scene stands.
constexpr PuntoVentana aVentana(PuntoEscena p) {
    return {kEscenaLeft + TwipsVentana(float(p.x)), kEscenaTop + TwipsVentana(float(p.y))};
}
constexpr PuntoEscena aEscena(PuntoVentana p) {
    return {TwipsEscena(float(p.x - kEscenaLeft)), TwipsEscena(float(p.y - kEscenaTop))};
}
// A box of the scene, where it stands in the window.
constexpr CajaVentana cajaEnLaVentana(const Caja &c) {
    const PuntoVentana a = aVentana(PuntoEscena{c.izquierda, c.arriba}), b = aVentana(PuntoEscena{c.derecha, c.abajo});
    return {a.x, b.x, a.y, b.y};
}

// A screen's background is drawn at this many art pixels (art/svg) and shown
// squeezed to the scene.
constexpr int kFondoAncho = 667, kFondoAlto = 278;
// So an art pixel of a background spans this many scene twips: 13.6 across, 14.95 down.
constexpr float kTwipsPorPixelDeArteX = float(kEscenaAncho) / float(kFondoAncho);
constexpr float kTwipsPorPixelDeArteY = float(kEscenaAlto) / float(kFondoAlto);

}  // namespace nucleo
