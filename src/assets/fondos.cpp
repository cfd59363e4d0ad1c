// SPDX-License-Identifier: GPL-3.0-or-later
#include "fondos.h"

#include "../core/mundo.h"

#include <QSet>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

namespace dibujos {

namespace {

// One background to decode: from which file, at which scale, to which size.
struct Pedido {
    QString nombre, archivo;
    int escala;
    Medida medida;
};

// A background read and stretched as the scene shows it, in the pixmaps' own
// format: the very pixels the scene would get by stretching it as it paints.
QImage preparar(QImage im, const Medida &m) {
    if (im.isNull())
        return im;
    im.convertTo(im.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    im = im.scaled(m.pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    im.setDevicePixelRatio(m.dpr);
    return im;
}

}  // namespace

std::vector<int> vecinas(const nucleo::Mundo &mundo, int n) {
    std::vector<int> r;
    const nucleo::Pantalla *p = mundo.pantalla(n);
    if (!p)
        return r;
    auto anadir = [&](int v) {
        if (v != n && mundo.pantalla(v) && std::find(r.begin(), r.end(), v) == r.end())
            r.push_back(v);
    };
    anadir(p->adelante.destino);
    anadir(p->atras.destino);
    for (const std::vector<nucleo::Orden> *ordenes : {&p->ordenes, &mundo.globales})
        for (const nucleo::Orden &o : *ordenes)
            if (o.efecto == nucleo::Efecto::Entrar)
                anadir(o.pantalla);
    return r;
}

// The worker decodes what it is asked for, in order, and leaves each picture
// here until the window thread takes it; one no longer wanted is dropped.
struct Fondos::Trabajador {
    std::mutex m;
    std::condition_variable_any cv;
    std::deque<Pedido> cola;
    bool suelto = false;            // may start: the arrival is painted
    QString enCurso;                // being decoded now
    QHash<QString, QImage> hechos;  // decoded, waiting to be taken
    QSet<QString> queridos;         // what the window still keeps
    std::jthread hilo;              // last: stopped and joined first

    void trabajar(std::stop_token parar) {
        std::unique_lock l(m);
        while (cv.wait(l, parar, [&] { return suelto && !cola.empty(); })) {
            const Pedido p = cola.front();
            cola.pop_front();
            enCurso = p.nombre;
            l.unlock();
            QImage im = preparar(leer(p.archivo, p.escala), p.medida);
            l.lock();
            enCurso.clear();
            if (queridos.contains(p.nombre))
                hechos.insert(p.nombre, std::move(im));
            cv.notify_all();
        }
    }
};

Fondos::Fondos(const nucleo::Mundo &mundo, Origen origen)
    : mundo_(mundo), origen_(std::move(origen)), trabajador_(std::make_unique<Trabajador>()) {
    trabajador_->hilo = std::jthread([t = trabajador_.get()](std::stop_token parar) { t->trabajar(parar); });
}

Fondos::~Fondos() = default;

QString Fondos::nombre(int n) const {
    const nucleo::Pantalla *p = mundo_.pantalla(n);
    return p ? QString::fromUtf8(p->fondo) : QString();
}

QPixmap Fondos::mostrar(int n, const Medida &m) {
    const QString aqui = nombre(n);
    if (aqui.isEmpty())
        return {};
    medida_ = m;
    guardados_ = {aqui};
    for (int v : vecinas(mundo_, n)) {
        const QString suyo = nombre(v);
        if (guardados_.size() < limite_ && !guardados_.contains(suyo))
            guardados_ << suyo;
    }
    encargar();  // what is no longer kept goes before this one is decoded
    return fondo(n, m);
}

QPixmap Fondos::fondo(int n, const Medida &m) {
    const QString suyo = nombre(n);
    if (suyo.isEmpty())
        return {};
    const auto listo = listos_.constFind(suyo);
    if (listo != listos_.cend() && listo->size() == m.pixeles)
        return *listo;
    QPixmap p = tomar(suyo, m);
    if (guardados_.contains(suyo))
        listos_.insert(suyo, p);
    return p;
}

// From the worker (waiting while it decodes this one), else decoded here.
QPixmap Fondos::tomar(const QString &nombre, const Medida &m) {
    QImage im;
    {
        Trabajador &t = *trabajador_;
        std::unique_lock l(t.m);
        std::erase_if(t.cola, [&](const Pedido &p) { return p.nombre == nombre; });
        t.cv.wait(l, [&] { return t.enCurso != nombre; });
        im = t.hechos.take(nombre);
    }
    if (im.size() != m.pixeles || im.devicePixelRatio() != m.dpr) {
        const int e = escala();
        im = preparar(imagen(origen_(nombre, e), e), m);
    }
    return QPixmap::fromImage(std::move(im));  // takes the pixels, no copy
}

void Fondos::limitar(int limite) {
    limite_ = std::max(1, limite);
    while (guardados_.size() > limite_)
        guardados_.removeLast();
    encargar();
}

// Drops what is no longer kept and lists for the worker what is kept and
// missing, but for the one on show: the window thread gets that one itself.
// The worker waits for adelantar().
void Fondos::encargar() {
    for (auto it = listos_.begin(); it != listos_.end();)
        it = guardados_.contains(it.key()) && it->size() == medida_.pixeles ? std::next(it) : listos_.erase(it);
    const int e = escala();
    std::vector<QImage> sobrantes;  // freed outside the lock
    Trabajador &t = *trabajador_;
    std::lock_guard l(t.m);
    t.queridos = QSet<QString>(guardados_.begin(), guardados_.end());
    for (auto it = t.hechos.begin(); it != t.hechos.end();)
        if (t.queridos.contains(it.key()) && it->size() == medida_.pixeles) {
            ++it;
        } else {
            sobrantes.push_back(std::move(*it));
            it = t.hechos.erase(it);
        }
    t.cola.clear();
    for (const QString &n : guardados_.mid(1))
        if (!listos_.contains(n) && !t.hechos.contains(n) && t.enCurso != n)
            t.cola.push_back({n, origen_(n, e), e, medida_});
    t.suelto = false;
}

void Fondos::adelantar() {
    Trabajador &t = *trabajador_;
    std::lock_guard l(t.m);
    t.suelto = true;
    t.cv.notify_all();
}

}  // namespace dibujos
