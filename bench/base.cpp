// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for this toolkit: one 697 x 500 window with a stretched picture, two
// list boxes and a label, that quits as soon as it has been painted. Prints the
// wall-clock moment of its first paint (ns since the epoch) and its peak memory.
// `telmurcio_base andar [SECONDS]` instead walks a figure of the detective's size
// over the picture, as the game walks him, and prints the CPU it took.
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "medida.h"

using namespace medida;

namespace {

// The floor: a bare Qt window of the game's size with one picture.
class VentanaDesnuda : public QWidget {
public:
    explicit VentanaDesnuda(bool seQueda) : seQueda_(seQueda) {}

protected:
    void paintEvent(QPaintEvent *) override {
        if (pintada_ || seQueda_)
            return;
        pintada_ = true;
        std::printf("pintada %lld\n", ahoraNs());
        QTimer::singleShot(0, qApp, [] {
            std::printf("rss_kb %ld\n", rssPicoKb());
            QCoreApplication::quit();
        });
    }

private:
    bool seQueda_;  // walking: it stays after its first paint
    bool pintada_ = false;
};
// A figure of the detective's size with see-through corners, in one of two
// strides.
QPixmap figura(int zancada) {
    QImage i(60, 130, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setBrush(QColor(120, 90, 40));
    p.drawEllipse(15, 0, 30, 30);
    p.drawRect(10, 30, 40, 60);
    p.drawRect(12 + zancada * 8, 90, 12, 40);
    p.drawRect(36 - zancada * 8, 90, 12, 40);
    return QPixmap::fromImage(i);
}

// A picture at its own size.
class Dibujo : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap dibujo;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.drawPixmap(0, 0, dibujo);
    }
};

// The game's walk, bare: a step of 50 twips (15 to the pixel) every 16 ms
// between 700 and 8400, a new stride every 100 ms, and a look every 250 ms
// at whether the walk has ended, as the game's bench turns it round.
double andar(QWidget &w, double segundos) {
    Dibujo figuraAndando(&w);
    const QPixmap zancadas[] = {figura(0), figura(1)};
    figuraAndando.dibujo = zancadas[0];
    figuraAndando.setGeometry(qRound(1200 / 15.0), 140, 60, 130);
    figuraAndando.show();
    float left = 1200, destino = 8400;
    bool andando = true;
    int zancada = 0;
    QTimer paso;
    paso.setTimerType(Qt::PreciseTimer);
    QObject::connect(&paso, &QTimer::timeout, [&] {
        left += destino > left ? 50 : -50;
        figuraAndando.move(qRound(left / 15), 140);
        if ((destino > 4000) == (left >= destino))
            andando = false, paso.stop();
    });
    QTimer pasos;
    QObject::connect(&pasos, &QTimer::timeout, [&] {
        figuraAndando.dibujo = zancadas[zancada ^= 1];
        figuraAndando.update();
    });
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        if (andando)
            return;
        destino = left < 4000 ? 8400 : 700;
        andando = true;
        paso.start(16);
    });
    QEventLoop bucle;
    QTimer::singleShot(2000, &bucle, &QEventLoop::quit);  // settled, as the game
    bucle.exec();
    paso.start(16);
    pasos.start(100);
    mirar.start(250);
    const double antes = cpuSegundos();
    QTimer::singleShot(int(segundos * 1000), &bucle, &QEventLoop::quit);
    bucle.exec();
    return 100.0 * (cpuSegundos() - antes) / segundos;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication a(argc, argv);
    const bool anda = QCoreApplication::arguments().value(1) == QLatin1String("andar");
    VentanaDesnuda w(anda);
    w.setFixedSize(697, 500);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, Qt::black);
    w.setPalette(p);
    w.setAutoFillBackground(true);
    QImage fondo(667, 278, QImage::Format_RGB32);
    fondo.fill(QColor(30, 40, 70));
    auto *escena = new QLabel(&w);
    escena->setGeometry(8, 8, 605, 277);
    escena->setScaledContents(true);
    escena->setPixmap(QPixmap::fromImage(fondo));
    auto *l1 = new QListWidget(&w);
    l1->setGeometry(144, 424, 481, 66);
    l1->addItem("...");
    auto *l2 = new QListWidget(&w);
    l2->setGeometry(8, 424, 129, 67);
    l2->addItem("Placa");
    auto *e = new QLabel("Mirar ", &w);
    e->setGeometry(144, 384, 401, 25);
    w.show();
    if (anda) {
        std::printf("cpu_andando_pct %.3f\n", andar(w, QCoreApplication::arguments().value(2, "10").toDouble()));
        return 0;
    }
    return a.exec();
}
