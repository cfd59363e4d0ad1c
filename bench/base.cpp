// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for this toolkit: one 697 x 500 window with a stretched picture, two
// list boxes and a label, that quits as soon as it has been painted. Prints the
// wall-clock moment of its first paint (ns since the epoch) and its peak memory.
#include <QApplication>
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
protected:
    void paintEvent(QPaintEvent *) override {
        if (pintada_)
            return;
        pintada_ = true;
        std::printf("pintada %lld\n", ahoraNs());
        QTimer::singleShot(0, qApp, [] {
            std::printf("rss_kb %ld\n", rssPicoKb());
            QCoreApplication::quit();
        });
    }

private:
    bool pintada_ = false;
};
}  // namespace

int main(int argc, char **argv) {
    QApplication a(argc, argv);
    VentanaDesnuda w;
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
    return a.exec();
}
