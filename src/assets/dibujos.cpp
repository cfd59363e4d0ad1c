// SPDX-License-Identifier: GPL-3.0-or-later
#include "dibujos.h"

#include "../core/mundo.h"

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstring>

namespace dibujos {

namespace {

// The sizes of the pictures the content names (a background's is the rules').
constexpr int kVerboAncho = 129, kVerboAlto = 27;  // a verb's button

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

constexpr std::array<const char *, nucleo::kFotogramas> fotogramas = {
    "prota1",  // Fotograma::ParadoDerecha
    "prota2",  // Fotograma::ZancadaDerecha
    "prota3",  // Fotograma::ParadoIzquierda
    "prota4",  // Fotograma::ZancadaIzquierda
};
static_assert(std::ranges::none_of(fotogramas, [](const char *f) { return f == nullptr; }), "a frame left out");

std::vector<Dibujo> catalogo(const nucleo::Mundo &mundo) {
    std::vector<Dibujo> r;
    auto anadir = [&r](const Dibujo &d) {
        if (std::none_of(r.begin(), r.end(), [&](const Dibujo &e) { return std::strcmp(e.archivo, d.archivo) == 0; }))
            r.push_back(d);
    };
    for (const nucleo::Pantalla &p : mundo.pantallas)
        anadir({p.fondo, nucleo::kFondoAncho, nucleo::kFondoAlto, false});  // squeezed to the scene
    for (const nucleo::Verbo &v : mundo.verbos) {
        anadir({v.encendido, kVerboAncho, kVerboAlto, false});
        anadir({v.apagado, kVerboAncho, kVerboAlto, false});
    }
    for (const Dibujo &d : kDeLasVentanas)
        anadir(d);
    return r;
}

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

int escala() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1; }

}  // namespace dibujos
