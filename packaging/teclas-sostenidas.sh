#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys held as a player holds them, on X11 with the server's own repeat on
# (660 ms, then 25 a second), and windows minimised and closed under a window
# manager (openbox): each key acts once, and no window left minimised over the
# game locks it.
#   - Enter held on the menu's Historia: one box, still open when the key comes up.
#   - Escape held in the game: the menu over it, once, still open at the end.
#   - Enter held on the menu's Jugar there: back to the game, which hears nothing.
#   - The menu over the game minimised: the game goes along; the game brought
#     back brings the menu back; the window manager's close on the game (as
#     its close button or Alt+F4 would ask) then ends the program.
# Run on the display given by DISPLAY, or on an Xvfb of its own.
#
#   packaging/teclas-sostenidas.sh [game-binary]     (default: build/test/telmurcio)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
juego_bin=$(realpath "${1:-$root/build/test/telmurcio}")
# shellcheck source=packaging/comun.sh
. "$root/packaging/comun.sh"

"$root/tools/need.sh" xvfb xdotool x11-utils x11-xserver-utils openbox wmctrl

tmp=$(mktemp -d)
wm=""
limpiar() {
    parar_juego
    parar "$wm"
    parar "$xvfb"
    rm -rf "$tmp"
}
trap limpiar EXIT

[ -n "${DISPLAY:-}" ] || abrir_xvfb
xset r on
xset r rate 660 25
xset q | grep -q "auto repeat:  on" || falla "the server's key repeat is off"
echo "the server repeats keys: $(xset q | grep 'auto repeat delay')"

# sostener KEY: held down 1.5 s, as the server repeats it, then let go. The
# game's windows on show are looked at all along: a window whose showing
# changed with the press (a box, the menu) must not change again while the
# key is down, nor come and go as a new window.
sostener() {
    : >"$tmp/vistas"
    (for _ in $(seq 40); do visibles | tr '\n' ' ' >>"$tmp/vistas"; echo >>"$tmp/vistas"; sleep 0.05; done) &
    local muestras=$!
    xdotool keydown "$1"
    sleep 1.5
    xdotool keyup "$1"
    wait "$muestras"
    sleep 0.5
    # every window id seen, with how many times it came or went between two looks
    awk '{ for (i = 1; i <= NF; i++) { visto[$i] = 1; en[NR, $i] = 1 } } END {
            for (w in visto) { c = 0; for (n = 2; n <= NR; n++) if (en[n, w] != en[n - 1, w]) c++;
                               if (c > 1) print "window " w " came or went " c " times" }
            n = 0; for (w in visto) if (!en[1, w]) n++; if (n > 1) print n " new windows showed" }' \
        "$tmp/vistas" >"$tmp/parpadeos"
    if [ -s "$tmp/parpadeos" ]; then
        cat "$tmp/parpadeos" >&2
        falla "$1 held: a window came and went with the keyboard's repeats"
    fi
}
cuantas() { visibles | wc -l; }
mapeada() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
# enfocar W DX DY: the keyboard's focus to the menu's button at DX, DY: the
# mouse goes down on it and comes up off it, which clicks nothing
enfocar() {
    local x y
    read -r x y < <(geometria "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) mousedown 1 mousemove $((x + 300)) $((y + 200)) mouseup 1
    sleep 0.3
}

paso "Enter held on Historia (no window manager)"
arrancar xcb
menu=$(ventana 401 238)
enfocar "$menu" 56 88   # Historia
sostener Return
vivo "Enter held on Historia"
[ "$(cuantas)" = 2 ] || falla "after Enter held on Historia the game shows $(cuantas) windows, not the menu and one box"
echo "one box, open after the key came up"
xdotool key Return   # OK
sleep 0.5
[ "$(cuantas)" = 1 ] || falla "a tap of Enter did not close the box"
parar_juego

paso "Escape held in the game, then Enter held on Jugar (no window manager)"
arrancar xcb
menu=$(ventana 401 238)
pulsar "$menu" 56 32   # Jugar
juego_w=$(ventana 697 500)
sleep 0.5
sostener Escape
vivo "Escape held in the game"
mapeada "$menu" || falla "after Escape held the menu is not over the game"
mapeada "$juego_w" || falla "after Escape held the game window is gone"
echo "the menu over the game, once"
enfocar "$menu" 56 32   # Jugar
sostener Return
vivo "Enter held on Jugar"
! mapeada "$menu" || falla "after Enter held on Jugar the menu is still there"
mapeada "$juego_w" || falla "after Enter held on Jugar the game window is gone"
echo "back to the game, which heard nothing more"
parar_juego

paso "the menu over the game minimised, under openbox"
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 1
arrancar xcb
menu=$(ventana 401 238)
sleep 0.5
pulsar "$menu" 56 32   # Jugar
juego_w=$(ventana 697 500)
sleep 0.5
xdotool key Escape
sleep 0.5
mapeada "$menu" || falla "Escape did not open the menu over the game"
xdotool windowminimize --sync "$menu"
sleep 1
! mapeada "$juego_w" || falla "the menu minimised left the game on screen, locked"
echo "the menu minimised took the game along"
xdotool windowactivate --sync "$juego_w" 2>/dev/null || xdotool windowmap "$juego_w"
sleep 1
mapeada "$menu" || falla "the game brought back did not bring the menu back"
mapeada "$juego_w" || falla "the game did not come back"
echo "the game brought back brought the menu back"
wmctrl -i -c "$juego_w"   # the window manager asks the game window to close
termina "the game asked to close with the menu over it"
echo "the game asked to close closed the menu, then itself: status 0"

paso "held keys and minimised windows passed"
