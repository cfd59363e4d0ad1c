// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program keeps for its whole run. It stands below the rest of the
// toolkit, each part of which keeps its own in it: the timers and the manual
// clock (temporizador.cpp, which also stops them all), the key watch
// (pulsaciones.cpp); what it does with windows, modal loops and the ending is
// in programa.cpp.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAccessibleEvent;
class QEventLoop;
class QObject;
class QWidget;

namespace tk {

class Temporizador;
class TiempoManual;
class Ventana;

// What the toolkit and the windows keep for the whole program: whether it has
// ended, the modal loops running, the timers and the watches over windows and
// keys. The program makes one before its first window, keeps it to the end and
// hands it to each window and timer; each test makes a fresh one.
class Entorno {
public:
    Entorno();
    ~Entorno();
    Entorno(const Entorno &) = delete;
    Entorno &operator=(const Entorno &) = delete;

    // Ends the program at once: timers stop, windows go, no further handler runs.
    void terminar();
    bool terminado() const { return terminado_; }
    // How the program itself goes away after terminar(); tests replace it.
    void alTerminar(std::function<void()> f) { alTerminar_ = std::move(f); }

    // Shows the window modally and returns when it is hidden again or the program ends.
    // The other windows take no input meanwhile; timers keep ticking.
    void mostrarModal(Ventana *v);
    // Modal box with a title, a text and one OK button; returns once it is dismissed
    // (destroyed from outside the program counts as dismissed).
    void mensaje(QWidget *padre, const QString &texto, const QString &titulo);
    // The desktop asks that window to close (its close button, Alt+F4): whatever
    // blocks it is closed first, from the top (a box counts as dismissed), then
    // the window itself. Where a box blocks the window, Qt drops the request; on
    // X11 the program hears it and comes here.
    void pedirCierre(QWidget *ventana);

    // Keeps a top-level window see-through from each showing until its first paint
    // is out, where taparHastaPintar() says so. The game's windows and message
    // boxes all have it.
    void nuncaSinPintar(QWidget *ventana);
    // On X11 a window's area is undefined from its showing until its first paint,
    // and some compositing desktops show it black; elsewhere nothing is done.
    // Tests can switch it.
    bool taparHastaPintar();
    void taparHastaPintar(bool si) { tapar_ = si; }

    void pararTodos();  // every timer off

    // Tests only: a listener for the accessibility events the game raises of its own.
    void oirEventosAccesibles(std::function<void(QAccessibleEvent *)> oyente) { oyente_ = std::move(oyente); }
    const std::function<void(QAccessibleEvent *)> &oyenteAccesible() const { return oyente_; }

private:
    friend class Temporizador;
    friend class TiempoManual;
    friend class Ventana;
    friend void vigilarPulsaciones(Entorno &entorno);
    friend void filtrarTeclas(Entorno &entorno, QObject *filtro);

    void vigilar(QWidget *ventana);  // the watches over windows and keys; that window watched

    bool terminado_ = false;
    std::function<void()> alTerminar_;
    std::vector<QEventLoop *> bucles_;
    std::optional<bool> tapar_;
    std::vector<Temporizador *> temporizadores_;
    TiempoManual *tiempo_ = nullptr;
    std::function<void(QAccessibleEvent *)> oyente_;
    // The watches, made with the first window: last, so they go first.
    std::unique_ptr<QObject> destruidas_, minimizadas_, pulsaciones_;
};

}  // namespace tk
