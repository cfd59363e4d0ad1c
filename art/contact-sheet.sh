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
# Scene twips to art pixels: 15 twips a pixel, the 667 x 278 art squeezed into 605 x 277.
# Boxes that reach past the picture end at its last column.
awk 'function art(x) { x = int(x / 15 * 667 / 605 + 0.5); return x > 666 ? 666 : x }
    $1 == "cosa" { n = $2; x0 = $3; x1 = $4; y0 = $5; y1 = $6; $1 = $2 = $3 = $4 = $5 = $6 = ""
    sub(/^ +/, ""); printf "%d %d %d %d %d %s\n", n, art(x0), art(x1),
    y0 / 15 * 278 / 277 + 0.5, y1 / 15 * 278 / 277 + 0.5, $0 }' "$tmp/mundo" >"$tmp/hotspots"

# The sprite is not stretched with the scene: 60 px on screen are 66 art px.
"$IM" "$pics/prota1.gif" -resize '66x130!' "$tmp/p1.png"
"$IM" "$pics/prota2.gif" -resize '66x130!' "$tmp/p2.png"
"$IM" "$pics/prota3.gif" -resize '66x130!' "$tmp/p3.png"
"$IM" "$pics/muerto.gif" -resize '130x79!' "$tmp/muerto.png"

# sprite x in art px for a window Left in twips
artx() { echo "$1" | awk '{ printf "%d", ($1 - 120) / 15 * 667 / 605 + 0.5 }'; }
x600=$(artx 600); x3080=$(artx 3080); x8500=$(artx 8500)

n=0
for s in $(awk '$1 == "pantalla" { print $3 }' "$tmp/mundo"); do
    n=$((n + 1))
    right=$(awk -v n="$n" '$1 == "pantalla" && $2 == n { print $5 }' "$tmp/mundo")
    xr=$(( $(artx $right) + 66 ))
    draw=""
    while read -r scr x0 x1 y0 y1 name; do
        [ "$scr" = "$n" ] || continue
        draw="$draw -stroke yellow -strokewidth 1 -fill none -draw 'rectangle $x0,$y0 $x1,$y1'"
        draw="$draw -stroke none -fill yellow -undercolor '#000000b0' -pointsize 10 -annotate +$((x0 + 2))+$((y0 + 10)) '$name'"
    done < "$tmp/hotspots"
    extra=""
    [ "$n" = 3 ] && extra="$tmp/muerto.png -geometry +318+161 -composite"
    eval "\"$IM\" \"$pics/$s.gif\" -font \"$FONT\" \
        \"$tmp/p1.png\" -geometry +$x600+132 -composite \
        \"$tmp/p2.png\" -geometry +$x3080+132 -composite \
        \"$tmp/p3.png\" -geometry +$x8500+132 -composite \
        $extra \
        -stroke cyan -strokewidth 2 -draw 'line 35,274 $xr,274' \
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
