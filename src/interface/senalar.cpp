// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at things in the scene: the things of every screen, the pointer
// label beside the pointer, and naming a thing in the sentence by clicking it.
#include "cosas.h"

#include "../game/juego.h"

namespace senalar {

// Five boxes reach past the picture's right edge (9075): only their visible part can be hit.
const std::vector<Cosa> cosas = {
    {1, "Arbol", 1140, 2670, 630, 1815, false},
    {1, "Puerta", 5895, 6840, 1815, 3558, true},
    {1, "Letras", 5310, 7245, 690, 1335, false},
    {2, "Coche", 1665, 3540, 1665, 2835, true},
    {3, "Taza", 3630, 3930, 1080, 1350, false},
    {4, "Sangre", 3630, 3900, 2235, 2490, false},
    {4, "Negro", 5865, 6525, 615, 2370, true},
    {5, "Cartel", 7260, 9120, 615, 1035, false},
    {5, "Camino", 5310, 7395, 1530, 2475, true},
    {5, "Papel", 3210, 3270, 1740, 1860, false},
    {5, "Ciudad", 165, 1605, 540, 1485, true},
    {6, "Puerta", 8070, 9435, 540, 2970, true},
    {6, "D. Miguel", 6720, 7215, 1305, 2850, false},
    {7, "Notas 1", 570, 1320, 510, 1515, false},
    {7, "Notas 2", 1770, 2910, 645, 1410, false},
    {7, "Oficina", 4785, 6330, 495, 2325, true},
    {7, "Oficina/Aseo", 8220, 9150, 525, 3285, true},
    {8, "Vater", 6105, 7155, 2145, 2475, true},
    {8, "Cajones", 465, 2205, 1770, 2295, false},
    {8, "Espejo", 3345, 4020, 540, 1200, false},
    {9, "Cuadro", 4980, 6255, 165, 1710, false},
    {9, "Jefe", 2460, 2955, 1560, 3405, false},
    {10, "Cartel", 7860, 9690, 120, 1230, false},
    {10, "Puerta", 8085, 9255, 1485, 3120, true},
    {11, "Juguetes", 765, 3480, 720, 1305, true},
    {11, "Cornudo", 6465, 7035, 1365, 2985, false},
};

}  // namespace senalar

namespace {

using senalar::Cosa;
using senalar::cosas;

struct Hallazgo {
    QString nombre;       // empty over bare ground
    bool cierra = false;  // a thing that completes the sentence was hit
};

// The thing at (x, y) of screen `pantalla`; a later box would win over an earlier one.
Hallazgo cosaEn(int pantalla, float x, float y) {
    Hallazgo h;
    for (const Cosa &c : cosas) {
        if (c.pantalla != pantalla || x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2)
            continue;
        h.nombre = QString::fromUtf8(c.nombre);
        h.cierra = h.cierra || c.cierra;
    }
    return h;
}

const QString kMuerto = QStringLiteral("Muerto");

// Scene coordinates are used as window coordinates: the label sits a little below the pointer.
void ponerMuestra(Juego &j, const QString &nombre, float x, float y) {
    j.muestra->setVisible(!nombre.isEmpty());
    j.muestra->setLeft(x);
    j.muestra->setTop(y + 400);
    j.muestra->setCaption(nombre);
}

void muestraEnElMuerto(Juego &j) {
    j.muestra->setVisible(true);
    j.muestra->setLeft(4980);
    j.muestra->setTop(1860);
}

bool esperaCosa(const Juego &j) { return !j.acciones->caption().isEmpty() && j.Faltan > 0; }

}  // namespace

void Juego::Image1_MouseMove(int, int, float x, float y) { ponerMuestra(*this, cosaEn(pantalla, x, y).nombre, x, y); }

void Juego::Image1_MouseDown(int, int, float x, float y) {
    CaminarHacia(x);
    if (!esperaCosa(*this))
        return;
    const Hallazgo h = cosaEn(pantalla, x, y);
    if (h.cierra)
        CerrarFrase();
    if (h.nombre.isEmpty())
        return;
    --Faltan;
    acciones->setCaption(acciones->caption() + h.nombre);
    ComponerUsar();
    if (Faltan < 1)
        EjecutarFrase();
    // Shown after the command, so over a screen it may just have entered.
    ponerMuestra(*this, h.nombre, x, y);
}

void Juego::Muerto_MouseMove(int, int, float, float) {
    muestra->setCaption(kMuerto);
    muestraEnElMuerto(*this);
}

void Juego::Muerto_MouseDown(int, int, float, float) {
    ApagarVerbos();
    CaminarAlMuerto();
    if (!esperaCosa(*this))
        return;
    --Faltan;
    acciones->setCaption(acciones->caption() + kMuerto);
    ComponerUsar();
    if (Faltan < 1)
        EjecutarFrase();
    muestraEnElMuerto(*this);  // the caption stays as the last move left it
}
