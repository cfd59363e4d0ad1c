// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's one setting: the walking step, twips per walking tick.

namespace nucleo {

// The walking step, kept within its range.
class Ajustes {
public:
    static constexpr int kMinimo = 5, kMaximo = 150, kSalto = 5, kInicial = 50;
    int paso() const { return paso_; }
    bool puedeSubir() const { return paso_ < kMaximo; }
    bool puedeBajar() const { return paso_ > kMinimo; }
    void subir() {
        if (puedeSubir())
            paso_ += kSalto;
    }
    void bajar() {
        if (puedeBajar())
            paso_ -= kSalto;
    }

private:
    int paso_ = kInicial;
};

}  // namespace nucleo
