// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion.h"

#include "../content/contenido.h"
#include "../core/momento.h"
#include "../toolkit/controles.h"
#include "accesibles.h"
#include "juego.h"
#include "primero.h"
#include "yasta.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <functional>

namespace interfaz {

namespace {

// Runs its task once, after the first paint of a window has gone out.
class TrasPintar : public QObject {
public:
    TrasPintar(QWidget *ventana, std::function<void()> tarea) : QObject(ventana), tarea_(std::move(tarea)) {
        ventana->installEventFilter(this);
    }
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    tarea_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> tarea_;
};

}  // namespace

Aplicacion::Aplicacion(tk::Entorno &entorno) : Aplicacion(entorno, contenido::mundo(), dibujos::ruta) {}

Aplicacion::Aplicacion(tk::Entorno &entorno, const nucleo::Mundo &mundo, dibujos::RutaDeArchivo origen)
    : mundo_(mundo),
      dibujos_(mundo, std::move(origen)),
      ventanas_{
          .entorno = entorno,
          .mundo = mundo_,
          .ajustes = ajustes_,
          .dibujos = dibujos_,
          .ventanaDelMenu = [this]() -> tk::Ventana & { return primero(); },
          .ventanaDelFin = [this]() -> tk::Ventana & { return yasta(); },
          .ventanaDelJuego = [this]() -> tk::Ventana & { return juego(); },
          .juegoEnPantalla = [this] { return juego_ && juego_->isVisible(); },
          .detectiveVisible = [this](bool visible) { juego().partida().verDetective(visible); },
      } {
    instalarAccesibles();  // before any window is first asked for
    // At scale 2 the icon is the 64 px rendering; it is scaled for every size asked.
    QApplication::setWindowIcon(QIcon(dibujos_.dibujo("icono")));
}

// The game window goes first: it may still reach the other two.
Aplicacion::~Aplicacion() {
    juego_.reset();
    yasta_.reset();
    primero_.reset();
}

Primero &Aplicacion::primero() {
    if (!primero_) {
        primero_ = std::make_unique<Primero>(ventanas_);
        primero_->cargar();
        new TrasPintar(primero_.get(), [this] { empezarADecodificar(); });
    }
    return *primero_;
}

// While the player looks at the menu: the screen play starts on, as the game
// window's scene will show it, then the screens it leads to, then the rest.
void Aplicacion::empezarADecodificar() {
    const qreal dpr = primero_->devicePixelRatioF();
    const QSize escena(tk::aPixeles(nucleo::kEscenaAncho).valor, tk::aPixeles(nucleo::kEscenaAlto).valor);
    dibujos_.empezar(mundo_.inicio.pantalla, {escena * dpr, dpr});
}

Juego &Aplicacion::juego() {
    if (!juego_) {
        juego_ = std::make_unique<Juego>(ventanas_);
        juego_->cargar();
    }
    return *juego_;
}

YasTa &Aplicacion::yasta() {
    if (!yasta_)
        yasta_ = std::make_unique<YasTa>(ventanas_.entorno, dibujos_);
    return *yasta_;
}

}  // namespace interfaz
