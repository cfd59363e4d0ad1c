// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way from the rules to the game window: everything they show goes
// through here, and only what changed is passed on. It keeps what the window
// shows as the rules last set it, so that the rules can ask about it.
#include "vista.h"

#include <array>
#include <optional>

namespace nucleo {

constexpr int kMandos = int(Mando::Detective) + 1;

// What the window shows and which timers run, as the rules last set them,
// and the window itself, reached only through here.
class Mandos {
public:
    explicit Mandos(Vista &vista) : vista_(vista) {}

    // --- Controls and timers, which the rules ask about ---
    void mostrar(Mando m, bool visible);
    bool visible(Mando m) const { return visibles_[size_t(m)]; }
    // Switching on a timer that is already on leaves its period running.
    void encender(Reloj r, bool encendido);
    bool encendido(Reloj r) const { return relojes_[size_t(r)]; }

    // --- The detective: his place passed on only when it changes; his
    // frame as it comes (the window keeps a picture it shows already) ---
    void detective(TwipsVentana left, TwipsVentana top);
    void fotograma(Fotograma f) { vista_.fotograma(f); }
    // The hidden read-out, only when the Left it reads changes.
    void lectura(TwipsVentana left);

    // --- The rest, passed on as it comes ---
    void fondo(int pantalla) { vista_.fondo(pantalla); }
    void verbosVisibles(bool visibles) { vista_.verbosVisibles(visibles); }
    void verbo(int i, bool encendido) { vista_.verbo(i, encendido); }
    void frase(const QString &texto) { vista_.frase(texto); }
    void borrarMensajes() { vista_.borrarMensajes(); }
    void escribir(const QString &linea) { vista_.escribir(linea); }
    void color(Color c) { vista_.color(c); }
    void objetoAnadido(const QString &nombre) { vista_.objetoAnadido(nombre); }
    void objetoQuitado(int fila) { vista_.objetoQuitado(fila); }
    void objetoDado(const QString &nombre) { vista_.objetoDado(nombre); }
    void muestra(const Muestra &m) { vista_.muestra(m); }
    void nombres(const std::vector<Nombre> &nombres) { vista_.nombres(nombres); }
    void cosas(const std::vector<CosaEnEscena> &cosas, const QString &lugar) { vista_.cosas(cosas, lugar); }
    void hablante(const QString &nombre) { vista_.hablante(nombre); }
    void charlaAcabada() { vista_.charlaAcabada(); }
    void fin() { vista_.fin(); }

private:
    Vista &vista_;
    std::array<bool, kMandos> visibles_{};
    std::array<bool, kRelojes> relojes_{};
    std::optional<std::pair<TwipsVentana, TwipsVentana>> detective_;  // Left and Top, once told
    std::optional<TwipsVentana> lectura_;
};

}  // namespace nucleo
