// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of places, below the rules and the toolkit alike: lengths in
// twips, 15 to a pixel of a window at 100 %, measured from one corner, and
// the points, sizes and boxes made of them. Each corner is a type of its own,
// so twips from two corners never mix; a size is in its corner's twips too.
// The window's corner is here, as the toolkit places controls from it; the
// rules add the scene's (nucleo, medidas.h), the toolkit a control's own.
#include <type_traits>

namespace unidades {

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

template <class Esquina>
struct Punto {
    Twips<Esquina> x, y;
    constexpr bool operator==(const Punto &) const = default;
};

// A size: a width and a height, in the twips of the corner its place is
// measured from.
template <class Esquina>
struct Tamano {
    Twips<Esquina> ancho, alto;
    constexpr bool operator==(const Tamano &) const = default;
};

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

// From the top left corner of a window (the game window's: the detective's
// place, walking bounds, name tags, the controls' places and sizes).
struct DesdeLaVentana;
using TwipsVentana = Twips<DesdeLaVentana>;
using PuntoVentana = Punto<DesdeLaVentana>;
using TamanoVentana = Tamano<DesdeLaVentana>;
using CajaVentana = CajaDe<DesdeLaVentana>;

}  // namespace unidades
