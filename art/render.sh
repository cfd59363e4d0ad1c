#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of the game from art/svg/ into src/assets/pictures/ (GIF).
# Needs rsvg-convert (librsvg2-bin), ImageMagick 6 and the Liberation fonts;
# installs them with apt-get when missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/svg"
out="$here/../src/assets/pictures"
IM=${IM:-/usr/bin/convert}

"$here/../tools/need.sh" librsvg2-bin imagemagick fonts-liberation2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# png NAME W H: rasterise svg/NAME.svg at exactly W x H
png() {
    rsvg-convert -w "$2" -h "$3" "$svg/$1.svg" -o "$tmp/$1.png"
}
# opaque SRC.png DEST: flatten onto black, 256 colours
opaque() {
    "$IM" "$1" -background black -alpha remove -alpha off -dither FloydSteinberg \
        -colors 256 +repage "$out/$2.gif"
}
# keyed SRC.png DEST: hard-edged alpha becomes the GIF's transparent colour
keyed() {
    "$IM" "$1" -channel A -threshold 50% +channel -dither None \
        -colors 255 +repage "$out/$2.gif"
}

for s in uno dos tres cuatro cinco seis siete ocho nueve diez once; do
    png "$s" 667 278 && opaque "$tmp/$s.png" "$s"
done

png prota1 60 130 && keyed "$tmp/prota1.png" prota1
png prota2 60 130 && keyed "$tmp/prota2.png" prota2
"$IM" "$tmp/prota1.png" -flop "$tmp/prota3.png" && keyed "$tmp/prota3.png" prota3
"$IM" "$tmp/prota2.png" -flop "$tmp/prota4.png" && keyed "$tmp/prota4.png" prota4

png muerto 118 79 && keyed "$tmp/muerto.png" muerto
png flecha_derecha 50 53 && keyed "$tmp/flecha_derecha.png" flecha_derecha
png flecha_izquierda 50 53 && keyed "$tmp/flecha_izquierda.png" flecha_izquierda

for v in mirar hablar usar coger buscarpruebas golpear mentir eructar; do
    for k in 2 3; do png "$v$k" 129 27 && opaque "$tmp/$v$k.png" "$v$k"; done
done
png sconversacion 129 27 && opaque "$tmp/sconversacion.png" sconversacion
png cargando 138 95 && opaque "$tmp/cargando.png" cargando
png elmenu 100 24 && opaque "$tmp/elmenu.png" elmenu
for b in jugar historia salir; do png "$b" 83 32 && opaque "$tmp/$b.png" "$b"; done
png velocidad 161 27 && opaque "$tmp/velocidad.png" velocidad
png icono 32 32 && opaque "$tmp/icono.png" icono

echo "pictures written to $(cd "$out" && pwd)"
