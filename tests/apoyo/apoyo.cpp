// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "assets/construir.h"
#include "toolkit/programa.h"

#include <QMessageBox>
#include <QPushButton>

namespace prueba {

void prepararAplicacion() { disenos::prepararFuentes(); }

Partida::Partida() {
    tk::reiniciar();
    tk::alTerminar([this] { terminada = true; });
    app = std::make_unique<Aplicacion>();
}

Partida::~Partida() {
    app.reset();
    tk::alTerminar([] { QCoreApplication::exit(0); });
    tk::reiniciar();
}

Juego &Partida::jugar() {
    Primero &m = menu();
    m.show();
    m.Command1_Click();
    Juego &j = juego();
    if (!QTest::qWaitForWindowExposed(&j))
        qWarning("game window not exposed");
    procesar();
    return j;
}

QPoint pixeles(float x, float y) { return {tk::aPixeles(x), tk::aPixeles(y)}; }

void clic(QWidget *ventana, QPoint p, Qt::MouseButton b) {
    QTest::mouseClick(ventana->windowHandle(), b, {}, p);
}

void mover(QWidget *ventana, QPoint p) { QTest::mouseMove(ventana->windowHandle(), p); }

void clic(QWidget *control) {
    QWidget *v = control->window();
    clic(v, control->mapTo(v, control->rect().center()));
}

void clicEnEscena(Juego &j, float x, float y) {
    clic(&j, j.Image1->mapTo(&j, pixeles(x, y)));
}

void moverEnEscena(Juego &j, float x, float y) { mover(&j, j.Image1->mapTo(&j, pixeles(x, y))); }

CierraCajas::CierraCajas() : vigia_(new QTimer) {
    vigia_->setInterval(5);
    QObject::connect(vigia_, &QTimer::timeout, [this] {
        auto *mb = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!mb || !mb->isVisible())
            return;
        textos << mb->text();
        titulos << mb->windowTitle();
        mb->button(QMessageBox::Ok)->click();
    });
    vigia_->start();
}

CierraCajas::~CierraCajas() { delete vigia_; }

void dentroDelModal(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

void procesar() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace prueba
