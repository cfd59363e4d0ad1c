#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the case's puzzle dependency chart, as the solver finds the plot:
# each step that gains an item, sets a story flag, opens a place or wins, and
# what each needs; dead ends and rows no play reaches in colours of their own.
# Installs Graphviz if missing, builds the workshop (in the writer's build
# tree, as tools/taller.sh does) and writes BASE.dot, BASE.svg and BASE.png: by
# default build/contenido/grafico-del-caso; --docs writes the chart kept in
# docs/grafico-del-caso, --salida BASE elsewhere. The workshop's set-up options
# chart the case from there instead:
#   tools/grafico.sh
#   tools/grafico.sh --docs
#   tools/grafico.sh --salida /tmp/jefe --pantalla 9 --objeto "Papel y sangre"
set -euo pipefail
cd "$(dirname "$0")/.."
base=build/contenido/grafico-del-caso
comparar=()
if [ "${1:-}" = "--docs" ]; then
    base=docs/grafico-del-caso
    comparar=(--comparar "")  # the kept chart is the plan alone, no changes marked
    shift
elif [ "${1:-}" = "--salida" ]; then
    base=$2
    shift 2
fi
tools/contenido.sh --paquetes graphviz telmurcio_taller
mkdir -p "$(dirname "$base")"
QT_QPA_PLATFORM=offscreen build/contenido/telmurcio_taller --grafico "${comparar[@]}" "$@" >"$base.dot.nuevo"
mv "$base.dot.nuevo" "$base.dot"
dot -Tsvg "$base.dot" -o "$base.svg"
dot -Tpng -Gdpi=96 "$base.dot" -o "$base.png"
echo "$base.svg"
echo "$base.png"
