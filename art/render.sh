#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of the game's catalogue from art/svg/ into
# src/assets/pictures/: NAME.gif at its own size and NAME@2x.png at twice its
# size for HiDPI screens. Needs rsvg-convert (librsvg2-bin), ImageMagick 6,
# pngquant and the Liberation fonts, and builds the small program that lists
# the catalogue; installs what is missing with apt-get.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/svg"
out="$here/../src/assets/pictures"
IM=${IM:-/usr/bin/convert}

"$here/../tools/prepare.sh" librsvg2-bin imagemagick pngquant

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

# The catalogue, listed once for the check and the rendering.
cmake -S "$here/.." -B "$here/../build/art" >/dev/null
cmake --build "$here/../build/art" --target telmurcio_volcar_mundo >/dev/null
"$here/../build/art/telmurcio_volcar_mundo" >"$tmp/catalogo"

# atributo TAG NAME: the value of NAME in the start tag TAG, empty if it has none
atributo() {
    printf '%s\n' "$1" | sed -n "s/.*[[:space:]]$2[[:space:]]*=[[:space:]]*[\"']\([^\"']*\)[\"'].*/\1/p"
}

# Every SVG is drawn at its picture's size in the catalogue (a mirrored one's
# source at the mirror's): rsvg-convert would stretch any other size to fit
# without a word. All the mismatches are listed and nothing is rendered.
mal=0
while read -r clase nombre ancho alto fondo espejo; do
    [ "$clase" = dibujo ] || continue
    fuente="svg/${espejo:-$nombre}.svg"
    if [ ! -f "$here/$fuente" ]; then
        echo "render.sh: picture $nombre: art/$fuente is missing" >&2
        mal=1
        continue
    fi
    raiz=$(tr '\r\n\t' '   ' <"$here/$fuente" | grep -o '<svg[[:space:]][^>]*>' | head -n 1)
    w=$(atributo "$raiz" width)
    h=$(atributo "$raiz" height)
    caja=$(atributo "$raiz" viewBox | tr ',' ' ')
    cw=$(echo "$caja" | awk '{ print $3 }')
    ch=$(echo "$caja" | awk '{ print $4 }')
    if [ "${w%px}" != "$ancho" ] || [ "${h%px}" != "$alto" ] || [ "$cw" != "$ancho" ] || [ "$ch" != "$alto" ]; then
        echo "render.sh: picture $nombre: art/$fuente is width ${w:-none}, height ${h:-none}," \
            "viewBox ${caja:-none}; the catalogue gives $ancho x $alto" >&2
        mal=1
    fi
done <"$tmp/catalogo"
if [ "$mal" != 0 ]; then
    echo "render.sh: nothing rendered: each picture of src/assets/dibujos.cpp needs its SVG, drawn at its size" >&2
    exit 1
fi

# Every picture the catalogue lists: a mirrored one from its source's
# rendering, a transparent one keyed, the rest flattened. One line per step,
# so that any failing stops the script.
while read -r clase nombre ancho alto fondo espejo; do
    [ "$clase" = dibujo ] || continue
    if [ -n "$espejo" ]; then
        "$IM" "$tmp/$espejo.png" -flop "$tmp/$nombre.png"
        keyed "$tmp/$nombre.png" "$nombre"
        "$IM" "$tmp/$espejo@2x.png" -flop "$tmp/$nombre@2x.png"
        keyed2 "$tmp/$nombre@2x.png" "$nombre"
    elif [ "$fondo" = transparente ]; then
        png "$nombre" "$ancho" "$alto"
        keyed "$tmp/$nombre.png" "$nombre"
        png2 "$nombre" "$ancho" "$alto"
        keyed2 "$tmp/$nombre@2x.png" "$nombre"
    else
        png "$nombre" "$ancho" "$alto"
        opaque "$tmp/$nombre.png" "$nombre"
        png2 "$nombre" "$ancho" "$alto"
        opaque2 "$tmp/$nombre@2x.png" "$nombre"
    fi
done <"$tmp/catalogo"

echo "pictures written to $(cd "$out" && pwd)"
