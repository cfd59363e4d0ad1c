// SPDX-License-Identifier: GPL-3.0-or-later
#include "dibujos.h"

#include "../core/mundo.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace dibujos {

namespace {

// The sizes of the pictures the content names.
constexpr int kFondoAncho = 667, kFondoAlto = 278;  // a screen's background, shown squeezed to the scene
constexpr int kVerboAncho = 129, kVerboAlto = 27;   // a verb's button

// Tables keep the hand layout that reads like a table.
// clang-format off
// The pictures of the windows themselves.
const Dibujo kDeLasVentanas[] = {
    // The detective: standing and mid-stride, facing right and left.
    {"prota1", 60, 130, true},
    {"prota2", 60, 130, true},
    {"prota3", 60, 130, true, "prota1"},
    {"prota4", 60, 130, true, "prota2"},
    {"muerto", 118, 79, true},
    {"cargando", 138, 95, false},
    {"sconversacion", 129, 27, false},
    {"flecha_derecha", 50, 53, true},
    {"flecha_izquierda", 50, 53, true},
    {"elmenu", 100, 24, false},
    // Main menu.
    {"jugar", 83, 32, false},
    {"historia", 83, 32, false},
    {"salir", 83, 32, false},
    {"velocidad", 161, 27, false},
    {"icono", 32, 32, false},
};
// clang-format on

}  // namespace

std::vector<Dibujo> catalogo(const nucleo::Mundo &mundo) {
    std::vector<Dibujo> r;
    auto anadir = [&r](const Dibujo &d) {
        if (std::none_of(r.begin(), r.end(), [&](const Dibujo &e) { return std::strcmp(e.archivo, d.archivo) == 0; }))
            r.push_back(d);
    };
    for (const nucleo::Pantalla &p : mundo.pantallas)
        anadir({p.fondo, kFondoAncho, kFondoAlto, false});
    for (const nucleo::Verbo &v : mundo.verbos) {
        anadir({v.encendido, kVerboAncho, kVerboAlto, false});
        anadir({v.apagado, kVerboAncho, kVerboAlto, false});
    }
    for (const Dibujo &d : kDeLasVentanas)
        anadir(d);
    return r;
}

namespace {

// Pictures decoded ahead by worker threads, by their file, each waiting to be taken once.
struct Almacen {
    std::mutex m;
    std::condition_variable cv;
    QHash<QString, QImage> imagenes;
    QSet<QString> pendientes;
};
Almacen *g_almacen = nullptr;  // while a Precarga lives
QSet<QString> g_cargados;      // loaded straight from the resources

// The picture decoded ahead from that file, taken from the store; null when
// there is none or it was decoded for another scale.
QImage adelantada(const QString &archivo, int e) {
    Almacen *a = g_almacen;
    if (!a)
        return {};
    std::unique_lock l(a->m);
    a->cv.wait(l, [&] { return !a->pendientes.contains(archivo); });
    QImage im = a->imagenes.take(archivo);
    l.unlock();
    return im.devicePixelRatio() == e ? im : QImage();  // else the screens changed since
}

}  // namespace

QString ruta(const QString &archivo, int e) {
    return e > 1 ? QStringLiteral(":/pictures/%1@2x.png").arg(archivo)
                 : QStringLiteral(":/pictures/%1.gif").arg(archivo);
}

// At scale 1 the GIF, just as it is; the 2x file is never touched. A 2x
// picture comes out in the pixmaps' own format, so the window thread need
// not convert it.
QImage leer(const QString &archivo, int e) {
    QImage im(archivo);
    if (e > 1 && !im.isNull()) {
        im.convertTo(im.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        im.setDevicePixelRatio(e);
    }
    return im;
}

QImage imagen(const QString &archivo, int e) {
    QImage im = adelantada(archivo, e);
    return im.isNull() ? leer(archivo, e) : im;
}

// The workers and what they have decoded so far.
struct Precarga::Datos {
    Almacen almacen;
    std::vector<std::jthread> hilos;
};

Precarga::Precarga(const nucleo::Mundo &mundo, int hilos) : d_(std::make_unique<Datos>()) {
    Almacen &a = d_->almacen;
    const int e = escala();  // decided here: the workers must not ask the screens
    QSet<QString> luego;     // backgrounds of the screens play does not open with
    for (const nucleo::Pantalla &p : mundo.pantallas)
        if (&p != mundo.pantalla(mundo.inicio.pantalla))
            luego.insert(QString::fromLatin1(p.fondo));
    std::vector<QString> archivos;
    for (const Dibujo &d : catalogo(mundo)) {
        const QString n = QString::fromLatin1(d.archivo);
        if (!g_cargados.contains(n) && !luego.contains(n))
            archivos.push_back(ruta(n, e));
    }
    a.pendientes = QSet<QString>(archivos.begin(), archivos.end());
    g_almacen = &a;
    for (int h = 0; h < hilos; ++h)
        d_->hilos.emplace_back([&a, archivos, h, hilos, e](std::stop_token parar) {
            for (size_t i = h; i < archivos.size(); i += hilos) {
                QImage im = parar.stop_requested() ? QImage() : leer(archivos[i], e);
                std::lock_guard l(a.m);
                a.imagenes.emplace(archivos[i], std::move(im));
                a.pendientes.remove(archivos[i]);
                a.cv.notify_all();
            }
        });
}

// Whatever is still being decoded is dropped; the threads end before the program does.
Precarga::~Precarga() {
    for (std::jthread &h : d_->hilos)
        h.request_stop();
    d_->hilos.clear();
    g_almacen = nullptr;
}

int escala() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1; }

QPixmap cargar(const char *archivo) {
    const QString n = QString::fromLatin1(archivo);
    const int e = escala();
    QImage im = adelantada(ruta(n, e), e);
    if (!im.isNull())
        return QPixmap::fromImage(std::move(im));  // takes the pixels, no copy
    g_cargados.insert(n);
    if (e == 1)
        return QPixmap(ruta(n, e));
    return QPixmap::fromImage(leer(ruta(n, e), e));
}

}  // namespace dibujos
