// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The focus ring as a control of its own, ringing part of another control.
#include "controles.h"

#include <QWidget>

namespace tk {

// A focus ring around a rectangle of its parent, clear on any picture: a
// yellow band between two black lines, just outside the rectangle. Deaf to
// the mouse; hidden until it rings something.
class Anillo : public QWidget {
public:
    static constexpr int kGrosor = 4;  // pixels
    explicit Anillo(QWidget *padre);
    // Rings that rectangle (the parent's pixels) and shows; an empty one hides it.
    void rodear(const QRect &r);
    // Rings that box of a control of the same parent (corners in any order).
    void rodear(const QWidget *control, const CajaDelControl &caja);
    QRect rodeado() const { return geometry().adjusted(kGrosor, kGrosor, -kGrosor, -kGrosor); }

protected:
    void paintEvent(QPaintEvent *) override;
};

}  // namespace tk
