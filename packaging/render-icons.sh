#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the desktop icons into packaging/icons/: 32 x 32 is the game's own
# window icon, the larger sizes come from its SVG source. Commit the PNGs.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick; installs them when missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
out="$here/icons"
IM=${IM:-/usr/bin/convert}

"$here/../tools/need.sh" librsvg2-bin imagemagick

mkdir -p "$out"
# -strip: no timestamps in the files, so a re-render changes nothing when the art has not.
"$IM" "$root/src/assets/pictures/icono.gif" -strip "PNG32:$out/32.png"
for s in 64 128 256; do
    rsvg-convert -w "$s" -h "$s" "$root/art/svg/icono.svg" -o "$out/$s.tmp.png"
    "$IM" "$out/$s.tmp.png" -strip "PNG32:$out/$s.png"
    rm -f "$out/$s.tmp.png"
done
echo "icons written to $out"
