#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders one review sheet of all pictures: every background with its hotspots
# outlined and named, the detective at Left 600, 3080 and 8500 (frames 1, 2, 3),
# the corpse over the bar, and every small picture at 1x and 3x.
# Usage: art/contact-sheet.sh [out.png]   (default /tmp/contact-sheet.png)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
pics="$here/../src/assets/pictures"
sheet=${1:-/tmp/contact-sheet.png}
IM=${IM:-/usr/bin/convert}
MONTAGE=${MONTAGE:-/usr/bin/montage}
FONT=$(fc-match -f '%{file}' 'Liberation Sans:bold')

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The screens as the game has them (twips), from the content tables.
"$here/../tools/prepare.sh" >/dev/null
cmake -S "$here/.." -B "$here/../build/art" >/dev/null
cmake --build "$here/../build/art" --target telmurcio_volcar_mundo >/dev/null
"$here/../build/art/telmurcio_volcar_mundo" >"$tmp/mundo"
# The measures as the rules give them (src/core/medidas.h): where the scene
# stands in the window and its size, in twips; the scene twips an art pixel
# of a background spans, across and down; the twips of a window pixel.
# shellcheck disable=SC2046
set -- $(grep '^escena ' "$tmp/mundo")
left=$2 top=$3 ancho=$4 ax=$6 ay=$7 px=$8
# art X|Y TWIPS: scene twips to art pixels, rounded.
art() {
    if [ "$1" = X ]; then k=$ax; else k=$ay; fi
    awk -v t="$2" -v k="$k" 'BEGIN { printf "%d", t / k + 0.5 }'
}
# Boxes that reach past the picture end at its last column.
ultima=$(($(art X "$ancho") - 1))
awk -v ax="$ax" -v ay="$ay" -v ultima="$ultima" \
    'function art(x) { x = int(x / ax + 0.5); return x > ultima ? ultima : x }
    $1 == "cosa" { n = $2; x0 = $3; x1 = $4; y0 = $5; y1 = $6; $1 = $2 = $3 = $4 = $5 = $6 = ""
    sub(/^ +/, ""); printf "%d %d %d %d %d %s\n", n, art(x0), art(x1), y0 / ay + 0.5, y1 / ay + 0.5, $0 }' \
    "$tmp/mundo" >"$tmp/hotspots"

# The sprites are not squeezed with the scene: a window pixel of theirs
# spans more than an art pixel of a background (60 across are 66).
# tamano NAME: its size over a background's art, from the catalogue.
tamano() {
    awk -v n="$1" -v px="$px" -v ax="$ax" -v ay="$ay" \
        '$1 == "dibujo" && $2 == n { printf "%dx%d!", $3 * px / ax + 0.5, $4 * px / ay + 0.5 }' "$tmp/mundo"
}
"$IM" "$pics/prota1.gif" -resize "$(tamano prota1)" "$tmp/p1.png"
"$IM" "$pics/prota2.gif" -resize "$(tamano prota2)" "$tmp/p2.png"
"$IM" "$pics/prota3.gif" -resize "$(tamano prota3)" "$tmp/p3.png"
"$IM" "$pics/muerto.gif" -resize "$(tamano muerto)" "$tmp/muerto.png"
anchoProta=$(tamano prota1 | cut -dx -f1)

# artx LEFT: sprite x in art px for a window Left in twips
artx() { art X "$(awk -v l="$1" -v e="$left" 'BEGIN { print l - e }')"; }
x600=$(artx 600); x3080=$(artx 3080); x8500=$(artx 8500)
# The detective at the start's Top; the corpse on its box.
# shellcheck disable=SC2046
set -- $(grep '^inicio ' "$tmp/mundo")
ytop=$(art Y "$(awk -v t="$4" -v e="$top" 'BEGIN { print t - e }')")
# shellcheck disable=SC2046
set -- $(grep '^muerto ' "$tmp/mundo")
muerto="+$(art X "$2")+$(art Y "$4")"

n=0
for s in $(awk '$1 == "pantalla" { print $3 }' "$tmp/mundo"); do
    n=$((n + 1))
    # The walking bounds: his left edge's range, and where his right edge then stands.
    # shellcheck disable=SC2046
    set -- $(awk -v n="$n" '$1 == "pantalla" && $2 == n { print $4, $5 }' "$tmp/mundo")
    xl=$(artx "$1")
    xr=$(($(artx "$2") + anchoProta))
    draw=""
    while read -r scr x0 x1 y0 y1 name; do
        [ "$scr" = "$n" ] || continue
        draw="$draw -stroke yellow -strokewidth 1 -fill none -draw 'rectangle $x0,$y0 $x1,$y1'"
        draw="$draw -stroke none -fill yellow -undercolor '#000000b0' -pointsize 10 -annotate +$((x0 + 2))+$((y0 + 10)) '$name'"
    done < "$tmp/hotspots"
    extra=""
    [ "$n" = 3 ] && extra="$tmp/muerto.png -geometry $muerto -composite"
    eval "\"$IM\" \"$pics/$s.gif\" -font \"$FONT\" \
        \"$tmp/p1.png\" -geometry +$x600+$ytop -composite \
        \"$tmp/p2.png\" -geometry +$x3080+$ytop -composite \
        \"$tmp/p3.png\" -geometry +$x8500+$ytop -composite \
        $extra \
        -stroke cyan -strokewidth 2 -draw 'line $xl,274 $xr,274' \
        $draw \
        -background '#202028' -gravity northwest -splice 0x16 \
        -stroke none -fill white -undercolor none -pointsize 13 -annotate +4+2 '$n  $s.gif' \
        \"$tmp/bg$(printf %02d $n).png\""
done
"$MONTAGE" "$tmp"/bg*.png -tile 2x -geometry +6+6 -background '#202028' "$tmp/backgrounds.png"

# Small pictures, 1x and 3x, on a mid grey that shows transparency; one row per line
i=0
r=0
while read -r row; do
    r=$((r + 1))
    for p in $row; do
        i=$((i + 1))
        f=$(printf '%s/s%02d' "$tmp" "$i")
        "$IM" "$pics/$p.gif" -background '#707078' -alpha remove "$f-1.png"
        "$IM" "$f-1.png" -scale 300% "$f-3.png"
        "$IM" "$f-1.png" "$f-3.png" -background '#707078' -gravity south +append \
            -gravity northwest -splice 0x14 -font "$FONT" -pointsize 11 -fill white \
            -annotate +2+1 "$p" -bordercolor '#505058' -border 6 "$f.png"
        echo "$f.png" >> "$tmp/row$r"
    done
    "$IM" $(cat "$tmp/row$r") -background '#505058' -gravity south +append "$(printf '%s/r%02d.png' "$tmp" "$r")"
done <<'ROWS'
prota1 prota2 prota3 prota4 muerto
flecha_izquierda flecha_derecha cargando icono elmenu
mirar3 mirar2 hablar3 hablar2
usar3 usar2 coger3 coger2
buscarpruebas3 buscarpruebas2 golpear3 golpear2
mentir3 mentir2 eructar3 eructar2
sconversacion jugar historia salir
velocidad
ROWS
"$IM" "$tmp"/r??.png -background '#505058' -gravity west -append "$tmp/small.png"

"$IM" "$tmp/backgrounds.png" "$tmp/small.png" -background '#202028' -gravity west -append +repage "$sheet"
echo "$sheet"
