// SPDX-License-Identifier: GPL-3.0-or-later
#include "almacen.h"

#include "../analisis/alcance.h"
#include "../core/mundo.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace dibujos {

namespace {

// Requests by priority: the screen on show, the screens it leads to, the rest.
constexpr int kEnPantalla = 0, kVecina = 1, kResto = 2;

// A picture read and, for a background, stretched as the scene shows it, in
// the pixmaps' own format: the very pixels the scene would get by stretching
// it as it paints.
QImage decodificar(const QString &archivo, int escala, const Medida &m) {
    QImage im = leer(archivo, escala);
    if (im.isNull() || m.pixeles.isEmpty())
        return im;
    im.convertTo(im.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    im = im.scaled(m.pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    im.setDevicePixelRatio(m.dpr);
    return im;
}

// One picture in the store: asked of the worker, decoded by it, or taken by
// the window thread.
struct Entrada {
    bool fondo = false;     // a background, kept only while near the screen on show
    bool esperada = false;  // asked of the worker, not decoded yet
    QImage hecha;           // decoded by the worker, not taken yet
    QPixmap dibujo;         // taken: the window thread's alone
};

}  // namespace

// The screens that arrows and doors lead to, as the rules list them, each once.
std::vector<int> vecinas(const nucleo::Mundo &mundo, int n) {
    std::vector<int> r;
    for (const analisis::Camino &c : analisis::caminos(mundo, n))
        if (c.destino != n && std::find(r.begin(), r.end(), c.destino) == r.end())
            r.push_back(c.destino);
    return r;
}

// One picture to decode: its name, its place in the store, its file (looked
// up when it goes to the worker), at which scale, to which size (none: as it
// is), and how soon.
struct Almacen::Pedido {
    QString nombre, clave, archivo;
    int escala;
    Medida medida;
    int prioridad;

    static bool antes(const Pedido &a, const Pedido &b) { return a.prioridad < b.prioridad; }
};

// The worker decodes what it is asked for, the lowest priority first and in
// order within one, and leaves each picture in the store until the window
// thread takes it; one no longer wanted is dropped. It only goes while let.
struct Almacen::Trabajador {
    std::mutex m;
    std::condition_variable_any cv;
    std::vector<Pedido> cola;
    bool suelto = false;  // may go: nothing on show is waiting for its paint
    QString enCurso;      // the key being decoded now
    QHash<QString, Entrada> entradas;
    std::jthread hilo;  // last: stopped and joined first

    void trabajar(std::stop_token parar) {
        std::unique_lock l(m);
        while (cv.wait(l, parar, [&] { return suelto && !cola.empty(); })) {
            const auto primero = std::min_element(cola.begin(), cola.end(), Pedido::antes);  // the first of the soonest
            const Pedido p = *primero;
            cola.erase(primero);
            enCurso = p.clave;
            l.unlock();
            QImage im = decodificar(p.archivo, p.escala, p.medida);
            l.lock();
            enCurso.clear();
            const auto e = entradas.find(p.clave);
            if (e != entradas.end() && e->esperada) {
                e->hecha = std::move(im);
                e->esperada = false;
            }
            cv.notify_all();
            if (!im.isNull()) {  // no longer wanted: freed outside the lock
                l.unlock();
                im = QImage();
                l.lock();
            }
        }
    }
};

Almacen::Almacen(const nucleo::Mundo &mundo, RutaDeArchivo origen)
    : mundo_(mundo), origen_(std::move(origen)), trabajador_(std::make_unique<Trabajador>()) {}

Almacen::~Almacen() = default;

QString Almacen::nombre(int n) const {
    const nucleo::Pantalla *p = mundo_.pantalla(n);
    return p ? QString::fromUtf8(p->fondo) : QString();
}

// Keyed by name and scale, and a background by its size too.
Almacen::Pedido Almacen::pedido(const QString &nombre, int e, const Medida &m, int prioridad) const {
    QString clave = e > 1 ? nombre + QLatin1String("@2x") : nombre;
    if (!m.pixeles.isEmpty())
        clave += QStringLiteral(" %1x%2@%3").arg(m.pixeles.width()).arg(m.pixeles.height()).arg(m.dpr);
    return {nombre, clave, {}, e, m, prioridad};
}

// Screen n's background and those of the screens it leads to, up to the bound.
QStringList Almacen::cerca(int n) const {
    QStringList r{nombre(n)};
    for (int v : vecinas(mundo_, n)) {
        const QString suyo = nombre(v);
        if (r.size() < limite_ && !r.contains(suyo))
            r << suyo;
    }
    return r;
}

QPixmap Almacen::dibujo(const char *archivo) {
    return tomar(pedido(QString::fromUtf8(archivo), escala(), {}, kResto), true);
}

// From the store; else the worker's (waiting while it decodes this one); else
// decoded here. Kept in the store when `guardar`.
QPixmap Almacen::tomar(const Pedido &p, bool guardar) {
    Trabajador &t = *trabajador_;
    QImage im;
    {
        std::unique_lock l(t.m);
        auto e = t.entradas.find(p.clave);
        if (e != t.entradas.end() && !e->dibujo.isNull())
            return e->dibujo;
        std::erase_if(t.cola, [&](const Pedido &q) { return q.clave == p.clave; });
        t.cv.wait(l, [&] { return t.enCurso != p.clave; });
        e = t.entradas.find(p.clave);
        if (e != t.entradas.end()) {
            im = std::move(e->hecha);
            t.entradas.erase(e);
        }
    }
    if (im.isNull()) {
        im = decodificar(origen_(p.nombre, p.escala), p.escala, p.medida);
        ++aqui_;
    }
    QPixmap r = QPixmap::fromImage(std::move(im));  // takes the pixels, no copy
    if (guardar) {
        Entrada e;
        e.fondo = !p.medida.pixeles.isEmpty();
        e.dibujo = r;
        std::lock_guard l(t.m);
        t.entradas.insert(p.clave, std::move(e));
    }
    return r;
}

QPixmap Almacen::mostrar(int n, const Medida &m) {
    const QString aqui = nombre(n);
    if (aqui.isEmpty())
        return {};
    enPantalla_ = true;
    medida_ = m;
    guardados_ = cerca(n);
    encargar(false);  // what is no longer kept goes before this one is decoded
    return fondo(n, m);
}

QPixmap Almacen::fondo(int n, const Medida &m) {
    const QString suyo = nombre(n);
    if (suyo.isEmpty())
        return {};
    return tomar(pedido(suyo, escala(), m, kEnPantalla), m == medida_ && guardados_.contains(suyo));
}

void Almacen::limitar(int limite) {
    limite_ = std::max(1, limite);
    while (guardados_.size() > limite_)
        guardados_.removeLast();
    encargar(false);
}

// Drops the backgrounds no longer kept and asks the worker for those kept and
// missing: the one on show only when the window thread does not take it
// itself. The worker waits for adelantar().
void Almacen::encargar(bool tambienElPrimero) {
    const int e = escala();
    QSet<QString> claves;
    std::vector<Pedido> pedidos;
    for (int i = 0; i < guardados_.size(); ++i) {
        Pedido p = pedido(guardados_[i], e, medida_, i == 0 ? kEnPantalla : kVecina);
        claves.insert(p.clave);
        if (i > 0 || tambienElPrimero) {
            p.archivo = origen_(guardados_[i], e);
            pedidos.push_back(std::move(p));
        }
    }
    std::vector<Entrada> sobrantes;  // freed outside the lock
    Trabajador &t = *trabajador_;
    std::lock_guard l(t.m);
    for (auto it = t.entradas.begin(); it != t.entradas.end();)
        if (it->fondo && !claves.contains(it.key())) {
            sobrantes.push_back(std::move(*it));
            it = t.entradas.erase(it);
        } else {
            ++it;
        }
    std::erase_if(t.cola, [](const Pedido &p) { return p.prioridad != kResto; });
    for (Pedido &p : pedidos) {
        const auto it = t.entradas.constFind(p.clave);
        const bool hay = it != t.entradas.cend() && (!it->esperada || t.enCurso == p.clave);
        if (hay)
            continue;
        Entrada &nueva = t.entradas[p.clave];
        nueva.fondo = nueva.esperada = true;
        t.cola.push_back(std::move(p));
    }
    t.suelto = false;
}

void Almacen::empezar(int n, const Medida &m) {
    if (!enPantalla_ && !nombre(n).isEmpty()) {
        medida_ = m;
        guardados_ = cerca(n);
        encargar(true);
    }
    QSet<QString> fondos;
    for (const nucleo::Pantalla &p : mundo_.pantallas)
        fondos.insert(QString::fromUtf8(p.fondo));
    const int e = escala();
    std::vector<Pedido> resto;
    for (const Dibujo &d : catalogo(mundo_)) {
        const QString suyo = QString::fromUtf8(d.archivo);
        if (!fondos.contains(suyo)) {
            resto.push_back(pedido(suyo, e, {}, kResto));
            resto.back().archivo = origen_(suyo, e);
        }
    }
    {
        Trabajador &t = *trabajador_;
        std::lock_guard l(t.m);
        for (Pedido &p : resto)
            if (!t.entradas.contains(p.clave)) {
                t.entradas[p.clave].esperada = true;
                t.cola.push_back(std::move(p));
            }
    }
    soltar();
}

void Almacen::adelantar() { soltar(); }

QStringList Almacen::pendientes() const {
    std::vector<Pedido> cola;
    {
        Trabajador &t = *trabajador_;
        std::lock_guard l(t.m);
        cola = t.cola;
    }
    std::stable_sort(cola.begin(), cola.end(), Pedido::antes);
    QStringList r;
    for (const Pedido &p : cola)
        r << p.nombre;
    return r;
}

void Almacen::soltar() {
    Trabajador &t = *trabajador_;
    if (!t.hilo.joinable())
        t.hilo = std::jthread([&t](std::stop_token parar) { t.trabajar(parar); });
    std::lock_guard l(t.m);
    t.suelto = true;
    t.cv.notify_all();
}

void Almacen::esperar() {
    Trabajador &t = *trabajador_;
    std::unique_lock l(t.m);
    t.cv.wait(l, [&] { return t.enCurso.isEmpty() && (!t.suelto || t.cola.empty()); });
}

}  // namespace dibujos
