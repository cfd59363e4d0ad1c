// SPDX-License-Identifier: GPL-3.0-or-later
#include "mundos.h"

#include "content/contenido.h"

#include <QColor>
#include <QImage>
#include <algorithm>

namespace mundos {

namespace {

// Screen s of copy c (both from 0): 0 past the last screen, or for no screen.
int numero(int copia, int s, int pantallas, int real) {
    const int n = copia * real + s;
    return s > 0 && n <= pantallas ? n : 0;
}

QString nombre(const char *real, int copia) { return QStringLiteral("%1-%2").arg(real).arg(copia + 1); }

// Every colour of the palette turned round the hue circle, by an angle of the copy's own.
QImage recolorear(QImage im, int copia) {
    QList<QRgb> paleta = im.colorTable();
    for (QRgb &rgb : paleta) {
        QColor c = QColor::fromRgb(rgb);
        int h, s, v;
        c.getHsv(&h, &s, &v);
        c.setHsv(h < 0 ? 0 : (h + 19 * copia) % 360, s, v);
        rgb = c.rgb();
    }
    im.setColorTable(paleta);
    return im;
}

}  // namespace

std::unique_ptr<Repetido> repetir(int pantallas) {
    const nucleo::Mundo &real = contenido::mundo();
    const int n = int(real.pantallas.size());
    auto r = std::make_unique<Repetido>();
    r->mundo = real;
    r->mundo.pantallas.clear();
    for (int i = 0; i < pantallas; ++i) {
        const int copia = i / n;
        nucleo::Pantalla p = real.pantallas[size_t(i % n)];
        p.adelante.destino = numero(copia, p.adelante.destino, pantallas, n);
        p.atras.destino = numero(copia, p.atras.destino, pantallas, n);
        std::erase_if(p.ordenes,
                      [&](const nucleo::Orden &o) { return o.pantalla && !numero(copia, o.pantalla, pantallas, n); });
        for (nucleo::Orden &o : p.ordenes)
            o.pantalla = numero(copia, o.pantalla, pantallas, n);
        if (copia > 0) {
            r->fondos.push_back(nombre(p.fondo, copia).toLatin1());
            p.fondo = r->fondos.back().constData();
            r->lugares.push_back(QStringLiteral("%1 %2").arg(QString::fromUtf8(p.lugar)).arg(copia + 1).toUtf8());
            p.lugar = r->lugares.back().constData();
        }
        r->mundo.pantallas.push_back(std::move(p));
    }
    // The copies joined both ways: the first real screen with no right arrow
    // leads on to the next copy's first screen, and the next copy's first with
    // no left arrow back to it.
    auto primeraSin = [&](nucleo::Salida nucleo::Pantalla::*salida) {
        for (int s = 1; s <= n; ++s)
            if ((real.pantalla(s)->*salida).destino == 0)
                return s;
        qFatal("every screen has both arrows");
    };
    const int puente = primeraSin(&nucleo::Pantalla::adelante), vuelta = primeraSin(&nucleo::Pantalla::atras);
    for (int copia = 0; (copia + 1) * n < pantallas; ++copia) {
        const int desde = copia * n + puente, siguiente = (copia + 1) * n + 1, atras = (copia + 1) * n + vuelta;
        r->mundo.pantallas[size_t(desde - 1)].adelante = {.destino = siguiente, .llegada = 600};
        if (atras <= pantallas)
            r->mundo.pantallas[size_t(atras - 1)].atras = {
                .destino = desde,
                .llegada =
                    std::min(nucleo::TwipsVentana(8000.0f), r->mundo.pantallas[size_t(desde - 1)].limites.derecha)};
    }
    return r;
}

void dibujarCopias(const QString &carpeta, int pantallas) {
    const std::vector<nucleo::Pantalla> &real = contenido::mundo().pantallas;
    const int n = int(real.size());
    for (int i = n; i < pantallas; ++i) {
        const int copia = i / n;
        const QString fondo = QString::fromLatin1(real[size_t(i % n)].fondo);
        const QString archivo = carpeta + '/' + nombre(real[size_t(i % n)].fondo, copia);
        // The GIF comes out with a colour per pixel: back to its palette first.
        const QImage sencillo = QImage(dibujos::ruta(fondo, 1)).convertToFormat(QImage::Format_Indexed8);
        const QImage doble(dibujos::ruta(fondo, 2));
        if (!recolorear(sencillo, copia).save(archivo + ".png") || !recolorear(doble, copia).save(archivo + "@2x.png"))
            qFatal("cannot write %s", qPrintable(archivo));
    }
}

dibujos::RutaDeArchivo origen(const QString &carpeta) {
    return [carpeta](const QString &archivo, int escala) {
        if (!archivo.contains('-'))
            return dibujos::ruta(archivo, escala);
        return carpeta + '/' + archivo + (escala > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    };
}

}  // namespace mundos
