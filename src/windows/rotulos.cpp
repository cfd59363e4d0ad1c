// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotulos.h"

#include <algorithm>

namespace interfaz {

namespace {

// Where each name's label goes, window twips: centred on its place inside
// the scene; a label that would cover one placed before it moves just below
// that one, or above it when there is no room below.
std::vector<nucleo::CajaVentana> sitios(const std::vector<nucleo::Nombre> &lista,
                                        const std::vector<nucleo::TwipsVentana> &anchos, nucleo::TwipsVentana alto) {
    using nucleo::kEscenaLeft, nucleo::kEscenaTop, nucleo::TwipsVentana, nucleo::CajaVentana;
    const nucleo::PuntoVentana fin = nucleo::aVentana({nucleo::kEscenaAncho, nucleo::kEscenaAlto});
    const TwipsVentana hueco = tk::kTwipsPorPixel;
    std::vector<CajaVentana> puestos;
    for (size_t i = 0; i < lista.size(); ++i) {
        const nucleo::Nombre &n = lista[i];
        const TwipsVentana ancho = anchos[i];
        const TwipsVentana x = std::clamp(n.x - ancho / 2, kEscenaLeft, fin.x - ancho),
                           y = std::clamp(n.y - alto / 2, kEscenaTop, fin.y - alto);
        CajaVentana r{x, x + ancho, y, y + alto};
        bool subir = false;  // once below is full, it only climbs
        for (size_t intento = 0; intento <= puestos.size(); ++intento) {
            const auto choca = std::find_if(puestos.begin(), puestos.end(),
                                            [&](const CajaVentana &p) { return p.ampliada(hueco).seCruzaCon(r); });
            if (choca == puestos.end())
                break;
            subir = subir || choca->abajo + hueco + alto > fin.y;
            const TwipsVentana arriba =
                subir ? std::max(kEscenaTop, choca->arriba - hueco - alto) : choca->abajo + hueco;
            r.arriba = arriba;
            r.abajo = arriba + alto;
        }
        puestos.push_back(r);
    }
    return puestos;
}

}  // namespace

Rotulos::Rotulos(tk::Etiqueta *etiqueta) : etiqueta_(etiqueta) {}

void Rotulos::poner(const std::vector<nucleo::Nombre> &lista) {
    while (etiquetas_.size() < lista.size()) {
        auto *e = new tk::Etiqueta(etiqueta_->parentWidget());
        e->setObjectName(QStringLiteral("rotulo"));
        e->setFont(etiqueta_->font());
        e->setPalette(etiqueta_->palette());
        e->setAutoFillBackground(true);
        e->setAlignment(Qt::AlignCenter);
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
        e->hide();
        etiquetas_.push_back(e);
    }
    // The tag waits hidden while they show, then comes back as it was.
    if (lista.empty() == conNombres_) {
        if (!conNombres_)
            etiquetaVisible_ = etiqueta_->visible();
        conNombres_ = !lista.empty();
        etiqueta_->setVisible(etiquetaVisible_ && !conNombres_);
    }

    std::vector<nucleo::TwipsVentana> anchos;
    for (size_t i = 0; i < lista.size(); ++i)
        anchos.push_back(float(etiquetas_[i]->fontMetrics().horizontalAdvance(lista[i].texto) + 8) *
                         tk::kTwipsPorPixel);
    const std::vector<nucleo::CajaVentana> puestos = sitios(lista, anchos, etiqueta_->altoTwips());
    for (size_t i = 0; i < etiquetas_.size(); ++i) {
        tk::Etiqueta *e = etiquetas_[i];
        if (i >= lista.size()) {
            e->hide();
            continue;
        }
        const nucleo::CajaVentana &r = puestos[i];
        e->colocar(r.izquierda, r.arriba, r.ancho(), r.alto());
        e->raise();
        e->show();
        e->setCaption(lista[i].texto);  // shown first: a hidden label says nothing
    }
}

void Rotulos::muestra(const nucleo::Muestra &m) {
    etiquetaVisible_ = m.visible;
    etiqueta_->setVisible(m.visible && !conNombres_);
    etiqueta_->setLeft(m.left);
    etiqueta_->setTop(m.top);
    etiqueta_->setCaption(m.texto);
}

}  // namespace interfaz
