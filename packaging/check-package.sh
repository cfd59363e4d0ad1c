#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Release check of the Debian package: builds it in Release, checks what it
# installs and what it depends on, runs lintian on it, installs it with apt,
# starts the installed game on X11 (Xvfb) and on Wayland (headless weston),
# presses Jugar, checks that the game window opens, takes a screenshot of it,
# destroys windows from outside on X11 (the game must end, or the menu answer
# again), holds keys with the server's repeat on and minimises and closes
# windows under openbox (packaging/teclas-sostenidas.sh), and removes the package again, with whatever apt installed along with it.
# Needs root (or sudo) and installs its tools.
#
#   packaging/check-package.sh [build-dir]     (default: build/deb)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/deb}")
id=org.telmurcio.DetectiveTelmurcio
juego_bin=/usr/games/telmurcio
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# shellcheck source=packaging/comun.sh
. "$root/packaging/comun.sh"

"$root/tools/prepare.sh" dpkg-dev devscripts desktop-file-utils appstream lintian xvfb xdotool x11-utils \
    x11-xserver-utils openbox wmctrl imagemagick weston dbus-daemon at-spi2-core python3-pyatspi

if dpkg-query -W -f='${Status}' telmurcio 2>/dev/null | grep -q "install ok installed"; then
    falla "telmurcio is already installed; remove it first (this check installs and removes it)"
fi

paso "building the package in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELMURCIO_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target telmurcio
(cd "$build" && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/telmurcio_*.deb)
echo "$deb"

paso "lintian"
lintian --fail-on error,warning --display-info --pedantic "$deb"

paso "dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
declare -A dependencias=() recomendados=()
IFS=',' read -ra partes <<<"$depends"
for d in "${partes[@]}"; do
    d=${d# }
    dependencias[${d%% *}]=1
done
IFS=',' read -ra partes <<<"$recommends"
for d in "${partes[@]}"; do
    d=${d# }
    recomendados[${d%% *}]=1
done
# paquete FILE: the installed package that ships FILE
paquete() {
    # With merged /usr a library may be registered under /lib instead.
    ( (dpkg -S "$1" || dpkg -S "${1#/usr}") 2>/dev/null | sed -n '1s/:.*//p') || true
}
# The Wayland platform plugin comes with a recommended package.
wayland=/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so
if [ -e "$wayland" ]; then
    p=$(paquete "$wayland")
    [ -n "${recomendados[$p]:-}" ] || falla "$wayland comes from $p, which is not in Recommends"
    echo "  $wayland <- $p (recommended)"
else
    [ -n "${recomendados[qt6-wayland]:-}" ] || falla "qt6-wayland is not in Recommends"
fi
# Every library the binary links to, the platform plugin it loads and the fonts
# it draws with must come from a package it depends on.
necesarios=(/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so)
for f in /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf \
         /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf; do
    necesarios+=("$f")
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT   # until the full clean-up below takes over
dpkg-deb -x "$deb" "$tmp/raiz"
while read -r lib; do
    # awk reads to the end: leaving early would kill ldconfig with SIGPIPE.
    ruta=$(ldconfig -p | awk -v l="$lib" '$1 == l && /x86-64/ && r == "" {r = $NF} END {print r}')
    [ -n "$ruta" ] || falla "cannot find $lib"
    necesarios+=("$(realpath "$ruta")")
done < <(readelf -d "$tmp/raiz$juego_bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for f in "${necesarios[@]}"; do
    p=$(paquete "$f")
    [ -n "$p" ] || falla "no package ships $f"
    [ -n "${dependencias[$p]:-}" ] || falla "$f comes from $p, which is not in Depends"
    echo "  $f <- $p"
done

paso "installing with apt"
# What apt is about to install (the package and any of its dependencies or
# recommendations that are missing) is removed again at the end.
mapfile -t traidos < <(apt-get install -s -o Dpkg::Use-Pty=0 "$deb" | awk '/^Inst / {print $2}')
echo "apt installs: ${traidos[*]}"
instalado=0
weston=""
bus=""
limpiar() {
    parar_juego
    parar "$weston"
    parar "$xvfb"
    [ -z "$bus" ] || kill "$bus" 2>/dev/null || true   # forked: not ours to wait for
    if [ "$instalado" = 1 ]; then
        echo "== removing ${traidos[*]}"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq "${traidos[@]}" >/dev/null
    fi
    rm -rf "$tmp"
}
trap limpiar EXIT
instalado=1
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o Dpkg::Use-Pty=0 "$deb"
[ -e "$wayland" ] || falla "apt did not install the recommended qt6-wayland (APT::Install-Recommends off?)"

paso "installed files"
for f in $juego_bin \
         /usr/share/applications/$id.desktop \
         /usr/share/metainfo/$id.metainfo.xml \
         /usr/share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/$id.png \
         /usr/share/doc/telmurcio/{copyright,changelog.gz} \
         /usr/share/man/man6/telmurcio.6.gz /usr/share/man/es/man6/telmurcio.6.gz; do
    [ -f "$f" ] || falla "$f is missing"
done
for s in 32 64 128 256; do
    tam=$(identify -format '%wx%h' "/usr/share/icons/hicolor/${s}x${s}/apps/$id.png")
    [ "$tam" = "${s}x${s}" ] || falla "the ${s}x${s} icon is $tam"
done
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
for control in pointing keyboard; do
    grep -q "<control>$control</control>" /usr/share/metainfo/$id.metainfo.xml ||
        falla "the metainfo does not declare $control control"
done
# Control-flow protection is left out: Debian 12's C start files do not carry
# its mark, so no binary built there has it.
hardening-check --nocfprotection $juego_bin

# Both runs press Jugar; the accessibility tree (AT-SPI, on a session bus of
# our own) then shows whether the game window opened with its controls.
export XDG_RUNTIME_DIR="$tmp/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
bus=$(dbus-daemon --session --address="unix:path=$tmp/bus" --fork --print-pid 2>"$tmp/bus.log")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
accesible() { /usr/bin/python3 "$root/packaging/pulsar-jugar.py" "$@" telmurcio; }

paso "starting $juego_bin on X11 (Xvfb)"
abrir_xvfb
arrancar xcb

# opaca W: the window is not left see-through after its first paint
opaca() {
    local o=""
    for _ in $(seq 20); do
        o=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY)
        case "$o" in *"= 4294967295" | *"not found.") return ;; esac
        sleep 0.1
    done
    falla "window $1 stays see-through: $o"
}
# caja W...: the id of a visible window of the game's process, none of W...
caja() {
    local w
    for _ in $(seq 100); do
        vivo "waiting for a new window"
        for w in $(visibles); do
            [[ " $* " == *" $w "* ]] || { echo "$w"; return; }
        done
        sleep 0.1
    done
    falla "no new window of the game appeared"
}
# destruir W WHAT: destroys window W from outside, as a crashed desktop or
# xdotool windowclose does (Qt gets no close request, only the news)
destruir() {
    echo "destroying $2 (window $1) from outside"
    xdotool windowclose "$1"
}

menu=$(ventana 401 238)
echo "main menu: window $menu"
opaca "$menu"
pulsar "$menu" 56 32   # Jugar
mostrado=$(ventana 697 500)
echo "game: window $mostrado"
opaca "$mostrado"
accesible --sin-pulsar || falla "the accessibility tree does not show the game window"
read -r x y < <(geometria "$mostrado")
sleep 0.5
captura="$build/package-screenshot.png"
import -window root -crop "697x500+$x+$y" +repage "$captura"
echo "screenshot: $captura"
vivo
destruir "$mostrado" "the game window"
termina "the game window destroyed"
echo "the game ended"

paso "windows of $juego_bin destroyed from outside on X11"
# The Historia box destroyed counts as dismissed: the menu must answer again
# (Historia opens a new box). The menu destroyed ends the game.
arrancar xcb
menu=$(ventana 401 238)
pulsar "$menu" 56 88   # Historia
caja1=$(caja "$menu")
echo "Historia box: window $caja1, \"$(xdotool getwindowname "$caja1")\""
destruir "$caja1" "the Historia box"
pulsar "$menu" 56 88
caja2=$(caja "$menu" "$caja1")
echo "the menu answers: Historia box again, window $caja2"
destruir "$caja2" "the new Historia box"
destruir "$menu" "the main menu"
termina "the main menu destroyed"
echo "the game ended"

paso "a screen reader listening to $juego_bin on X11, played from the keyboard"
# Listening from the start: Jugar through the tree, then the opening message
# must arrive as an AT-SPI event; real key presses (xdotool) then go to the
# next screen, focus a thing, choose a verb and press the thing, and the place,
# the thing, the sentence and the answer must be heard. The scene must name
# its things, each with its Press action.
arrancar xcb
/usr/bin/python3 "$root/packaging/oir-respuestas.py" telmurcio ||
    { cat "$tmp/juego.log" >&2; falla "a screen reader does not hear the game played from the keyboard"; }
parar_juego

paso "keys held and windows minimised: $juego_bin on X11"
"$root/packaging/teclas-sostenidas.sh" "$juego_bin"
unset DISPLAY

paso "$juego_bin with no screen"
r=0
salida=$(DISPLAY='' WAYLAND_DISPLAY='' QT_QPA_PLATFORM=xcb $juego_bin 2>&1) || r=$?
echo "$salida"
[ "$r" = 1 ] || falla "with no screen the game ended with status $r, not 1"
if [ "$(echo "$salida" | wc -l)" != 1 ] || ! echo "$salida" | grep -q "pantalla gráfica"; then
    falla "with no screen the game did not say so in one Spanish line"
fi

paso "starting $juego_bin on Wayland (headless weston)"
# The headless compositor takes no input from outside, so Jugar is pressed
# through the accessibility tree. --debug lets weston-screenshooter work.
socket=telmurcio-check-$$
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$socket" \
    --idle-time=0 --no-config --debug >"$tmp/weston.log" 2>&1 &
weston=$!
export WAYLAND_DISPLAY=$socket
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$tmp/weston.log" >&2; falla "weston did not start"; }
arrancar wayland
accesible || { cat "$tmp/juego.log" >&2; falla "Jugar did not open the game window on Wayland"; }
vivo
# Windows are see-through until painted on X11 only: Wayland has no such thing.
! grep -q opacity "$tmp/juego.log" || { cat "$tmp/juego.log" >&2; falla "window opacity set on Wayland"; }
sleep 0.5
mkdir "$tmp/wayland"
(cd "$tmp/wayland" && weston-screenshooter)
captura="$build/package-screenshot-wayland.png"
mv "$tmp/wayland"/*.png "$captura"
echo "screenshot of the compositor's output: $captura"
parar_juego

paso "package check passed"
