// SPDX-License-Identifier: GPL-3.0-or-later
#include "azar.h"

#include <QTime>
#include <algorithm>
#include <cmath>

namespace nucleo {

void Azar::resembrar() {
    if (fija_)
        return;
    // To the millisecond since midnight: two draws within one millisecond get
    // one seed and repeat; seconds alone would repeat within a second.
    gen_.seed(uint32_t(QTime::currentTime().msecsSinceStartOfDay()));
}

double Azar::uniforme() {
    // The library may round up to 1.0 on rare draws; keep it inside [0, 1).
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

void Azar::fijar(uint32_t semilla) {
    fija_ = semilla;
    gen_.seed(semilla);
}

int Azar::sortear(int n) {
    resembrar();
    return std::min(int(uniforme() * n), n - 1);
}

}  // namespace nucleo
