#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of the game from art/svg/ into src/assets/pictures/:
# NAME.gif at its own size and NAME@2x.png at twice its size for HiDPI screens.
# Needs rsvg-convert (librsvg2-bin), ImageMagick 6, pngquant and the Liberation
# fonts; installs them with apt-get when missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/svg"
out="$here/../src/assets/pictures"
IM=${IM:-/usr/bin/convert}

"$here/../tools/need.sh" librsvg2-bin imagemagick pngquant fonts-liberation2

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

# png2 NAME W H: rasterise svg/NAME.svg at 2W x 2H
png2() {
    rsvg-convert -w $(($2 * 2)) -h $(($3 * 2)) "$svg/$1.svg" -o "$tmp/$1@2x.png"
}
# opaque2 SRC.png DEST: flatten onto black, then pngquant to 256 colours
# (dithered: half the size of full colour and no banding in the gradients)
opaque2() {
    "$IM" "$1" -background black -alpha remove -alpha off "$tmp/flat.png"
    pngquant --speed 1 --strip --force --output "$out/$2@2x.png" "$tmp/flat.png"
}
# keyed2 SRC.png DEST: keeps rsvg's smooth alpha, full colour, no timestamps
keyed2() {
    "$IM" "$1" -strip -define png:exclude-chunk=date,time "png32:$out/$2@2x.png"
}

for s in uno dos tres cuatro cinco seis siete ocho nueve diez once; do
    png "$s" 667 278 && opaque "$tmp/$s.png" "$s"
    png2 "$s" 667 278 && opaque2 "$tmp/$s@2x.png" "$s"
done

png prota1 60 130 && keyed "$tmp/prota1.png" prota1
png prota2 60 130 && keyed "$tmp/prota2.png" prota2
"$IM" "$tmp/prota1.png" -flop "$tmp/prota3.png" && keyed "$tmp/prota3.png" prota3
"$IM" "$tmp/prota2.png" -flop "$tmp/prota4.png" && keyed "$tmp/prota4.png" prota4
png2 prota1 60 130 && keyed2 "$tmp/prota1@2x.png" prota1
png2 prota2 60 130 && keyed2 "$tmp/prota2@2x.png" prota2
"$IM" "$tmp/prota1@2x.png" -flop "$tmp/prota3@2x.png" && keyed2 "$tmp/prota3@2x.png" prota3
"$IM" "$tmp/prota2@2x.png" -flop "$tmp/prota4@2x.png" && keyed2 "$tmp/prota4@2x.png" prota4

png muerto 118 79 && keyed "$tmp/muerto.png" muerto
png flecha_derecha 50 53 && keyed "$tmp/flecha_derecha.png" flecha_derecha
png flecha_izquierda 50 53 && keyed "$tmp/flecha_izquierda.png" flecha_izquierda
png2 muerto 118 79 && keyed2 "$tmp/muerto@2x.png" muerto
png2 flecha_derecha 50 53 && keyed2 "$tmp/flecha_derecha@2x.png" flecha_derecha
png2 flecha_izquierda 50 53 && keyed2 "$tmp/flecha_izquierda@2x.png" flecha_izquierda

# flat NAME W H: an opaque picture at 1x and 2x
flat() {
    png "$1" "$2" "$3" && opaque "$tmp/$1.png" "$1"
    png2 "$1" "$2" "$3" && opaque2 "$tmp/$1@2x.png" "$1"
}
for v in mirar hablar usar coger buscarpruebas golpear mentir eructar; do
    for k in 2 3; do flat "$v$k" 129 27; done
done
flat sconversacion 129 27
flat cargando 138 95
flat elmenu 100 24
for b in jugar historia salir; do flat "$b" 83 32; done
flat velocidad 161 27
flat icono 32 32

echo "pictures written to $(cd "$out" && pwd)"
