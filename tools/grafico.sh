#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the case's puzzle dependency chart, as the solver finds the plot:
# each step that gains an item, sets a story flag, opens a place or wins, and
# what each needs; dead ends and rows no play reaches in colours of their own.
# Installs Graphviz if missing, builds the workshop (as tools/taller.sh does)
# and writes BASE.dot, BASE.svg and BASE.png (by default docs/grafico-del-caso).
# The workshop's set-up options chart the case from there instead:
#   tools/grafico.sh
#   tools/grafico.sh --salida /tmp/jefe --pantalla 9 --objeto "Papel y sangre"
set -euo pipefail
cd "$(dirname "$0")/.."
base=docs/grafico-del-caso
if [ "${1:-}" = "--salida" ]; then
    base=$2
    shift 2
fi
tools/prepare.sh graphviz
cmake -S . -B build/taller -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/taller -j"$(nproc)" --target telmurcio_taller >/dev/null
mkdir -p "$(dirname "$base")"
QT_QPA_PLATFORM=offscreen build/taller/telmurcio_taller --grafico "$@" >"$base.dot"
dot -Tsvg "$base.dot" -o "$base.svg"
dot -Tpng -Gdpi=96 "$base.dot" -o "$base.png"
echo "$base.svg"
echo "$base.png"
