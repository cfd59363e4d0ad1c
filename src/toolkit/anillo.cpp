// SPDX-License-Identifier: GPL-3.0-or-later
#include "anillo.h"

#include <QPainter>

namespace tk {

Anillo::Anillo(QWidget *padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Anillo::rodear(const QRect &r) {
    if (r.isEmpty()) {
        hide();
        return;
    }
    setGeometry(r.adjusted(-kGrosor, -kGrosor, kGrosor, kGrosor));
    show();
    update();
}

// The box in the control's pixels, where the control stands, to the pixels it touches.
void Anillo::rodear(const QWidget *control, const CajaDelControl &caja) {
    rodear(enPixeles(caja).translated(control->geometry().topLeft()).toAlignedRect());
}

void Anillo::paintEvent(QPaintEvent *) {
    QPainter p(this);
    pintarAnillo(p, rect());
}

}  // namespace tk
