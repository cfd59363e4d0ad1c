// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbos.h"

#include "../assets/disenos.h"

namespace interfaz {

std::vector<tk::Imagen *> hacerVerbos(QWidget *ventana, const std::vector<nucleo::Verbo> &verbos,
                                      dibujos::Almacen &dibujos, QWidget *encima) {
    std::vector<tk::Imagen *> r;
    // The bar is split into one box per verb. sitios[i] goes with verbs[i].
    const std::vector<nucleo::CajaVentana> sitios = dibujos::repartir(dibujos::barraVerbos, int(verbos.size()));
    for (size_t i = 0; i < verbos.size(); ++i) {
        const nucleo::Verbo &v = verbos[i];
        const nucleo::CajaVentana &sitio = sitios[i];
        const QPixmap apagado = dibujos.dibujo(v.apagado);
        // Squeezed to its place when the bar holds more verbs than it has room for.
        auto *boton = new tk::Imagen(
            ventana, float(sitio.ancho()) < apagado.deviceIndependentSize().width() * tk::kTwipsPorPixel);
        boton->colocar(sitio.izquierda, sitio.arriba, sitio.ancho(), sitio.alto());
        boton->setPicture(apagado);
        boton->setObjectName(QString::fromUtf8(v.boton));
        boton->setAccessibleName(QString::fromUtf8(v.nombre));
        boton->setFocusPolicy(Qt::NoFocus);
        // Each button stands just beneath encima.
        boton->stackUnder(encima);
        r.push_back(boton);
        // The lit picture is fetched only to load it into the store now. The result is not used.
        dibujos.dibujo(v.encendido);
    }
    return r;
}

}  // namespace interfaz
