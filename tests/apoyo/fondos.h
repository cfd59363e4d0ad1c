// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures compared pixel for pixel, and each screen's background as the scene
// must show it, read from its file apart from the game's own loading.
#include "apoyo/apoyo.h"

#include <QImage>
#include <QPixmap>

namespace prueba {

// Pixels to compare: premultiplied, as the screen's pixmaps, and without the
// colour space some PNG files name.
QImage pixelesDe(QImage im);
inline QImage comoImagen(const QPixmap &p) { return pixelesDe(p.toImage()); }

// Screen n's background as the scene must show it: its embedded file at the
// pictures' scale, stretched smoothly to the scene's pixels. Read once per
// file and size.
const QImage &fondoEsperado(Piloto &j, int n);

// Empty when the scene shows screen n's background, else what it shows
// instead. `pintada`: its painted pixels, else the picture it holds.
QString fondoEquivocado(Piloto &j, int n, bool pintada);

}  // namespace prueba
