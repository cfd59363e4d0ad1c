# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154  # tmp and juego_bin are the caller's
# What the release check (check-package.sh) and its held keys
# (teclas-sostenidas.sh) share: sourced by both. The caller sets juego_bin (the
# game to start) and tmp (a folder of its own for the logs) before it starts
# anything, and keeps its own clean-up; juego is the running game's pid, xvfb
# the pid of an Xvfb started here.

titulo="Detective Telmurcio"
juego=""
xvfb=""

falla() { echo "FAIL: $*" >&2; exit 1; }
paso() { echo "== $*"; }

# parar PID: a process of ours ended and waited for (none when PID is empty)
parar() {
    [ -z "$1" ] || { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
}
parar_juego() {
    parar "$juego"
    juego=""
}

# abrir_xvfb: an Xvfb of our own on the first free display from :90, made DISPLAY
abrir_xvfb() {
    local n=90
    while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
    # -noreset: the server would reset as the last game leaves, and a game
    # started meanwhile finds no screen.
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
    # shellcheck disable=SC2034  # the caller's clean-up ends it
    xvfb=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# arrancar PLATFORM: the game started on Qt's PLATFORM (xcb, wayland)
arrancar() {
    QT_QPA_PLATFORM=$1 "$juego_bin" >"$tmp/juego.log" 2>&1 &
    juego=$!
}
# vivo [WHILE]: the game is still running, or its log is shown and we fail
vivo() { kill -0 "$juego" 2>/dev/null || { cat "$tmp/juego.log" >&2; falla "the game ended by itself${1:+: $1}"; }; }
# termina WHAT: after WHAT the game ends by itself within 5 s, with status 0
termina() {
    local r=0
    for _ in $(seq 50); do kill -0 "$juego" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$juego" 2>/dev/null; then
        cat "$tmp/juego.log" >&2
        falla "$1: the game is left running"
    fi
    wait "$juego" || r=$?
    juego=""
    [ "$r" = 0 ] || { cat "$tmp/juego.log" >&2; falla "$1: the game ended with status $r"; }
}

# visibles: the ids of the game's windows on show, one a line (Qt's helper
# windows, named like the game, are never shown)
visibles() { xdotool search --onlyvisible --pid "$juego" 2>/dev/null | sort || true; }
# ventana W H: the id of the visible window of that size named like the game
ventana() {
    local w
    for _ in $(seq 100); do
        vivo "waiting for a $1 x $2 window"
        for w in $(xdotool search --onlyvisible --name "$titulo" 2>/dev/null); do
            if xwininfo -id "$w" | grep -q "Width: $1" && xwininfo -id "$w" | grep -q "Height: $2"; then
                echo "$w"
                return
            fi
        done
        sleep 0.1
    done
    falla "no $1 x $2 window named \"$titulo\" appeared"
}
geometria() {  # x y of the window's top left corner on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
# pulsar W DX DY: a click at DX, DY in window W (the menu's Jugar is at 56 32,
# Historia at 56 88)
pulsar() {
    local x y
    read -r x y < <(geometria "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
