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

# Hotspots in art pixels: screen name x0 x1 y0 y1
cat > "$tmp/hotspots" <<'HOT'
1 Arbol 84 196 42 121
1 Puerta 433 503 121 238
1 Letras 390 532 46 89
2 Coche 122 260 111 190
3 Taza 267 289 72 90
4 Sangre 267 287 150 167
4 Negro 431 480 41 159
5 Cartel 534 666 41 69
5 Camino 390 544 102 166
5 Papel 236 240 116 124
5 Ciudad 12 118 36 99
6 Puerta 593 666 36 199
6 D.Miguel 494 530 87 191
7 Notas1 42 97 34 101
7 Notas2 130 214 43 94
7 Oficina 352 465 33 156
7 Oficina/Aseo 604 666 35 220
8 Vater 449 526 144 166
8 Cajones 34 162 118 154
8 Espejo 246 295 36 80
9 Cuadro 366 460 11 114
9 Jefe 181 217 104 228
10 Cartel 578 666 8 82
10 Puerta 594 666 99 209
11 Juguetes 56 256 48 87
11 Cornudo 475 517 91 200
HOT

# The sprite is not stretched with the scene: 60 px on screen are 66 art px.
"$IM" "$pics/prota1.gif" -resize '66x130!' "$tmp/p1.png"
"$IM" "$pics/prota2.gif" -resize '66x130!' "$tmp/p2.png"
"$IM" "$pics/prota3.gif" -resize '66x130!' "$tmp/p3.png"
"$IM" "$pics/muerto.gif" -resize '130x79!' "$tmp/muerto.png"

# sprite x in art px for a window Left in twips
artx() { echo "$1" | awk '{ printf "%d", ($1 - 120) / 15 * 667 / 605 + 0.5 }'; }
x600=$(artx 600); x3080=$(artx 3080); x8500=$(artx 8500)

n=0
for s in uno dos tres cuatro cinco seis siete ocho nueve diez once; do
    n=$((n + 1))
    case $n in 3) right=3500 ;; 8|9) right=7500 ;; 11) right=5500 ;; *) right=8500 ;; esac
    xr=$(( $(artx $right) + 66 ))
    draw=""
    while read -r scr name x0 x1 y0 y1; do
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
