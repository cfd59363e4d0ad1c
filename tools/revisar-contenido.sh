#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The quick check after a content edit: in the writer's build tree
# (build/contenido, tools/contenido.sh: no sanitizers, Ninja and lld), rebuilds
# only what the content touches among the tests that walk it, then runs the
# content check and those tests. The first run configures and builds that
# directory (minutes); after it, an edit is checked in seconds. Extra arguments
# go to ctest (-V shows every test's output).
set -euo pipefail
cd "$(dirname "$0")/.."
# The content check over the real world (tst_contenido), the plot found by
# playing, the tests that walk the screens, commands and conversations, and
# the picture catalogue against the embedded pictures and their sizes.
pruebas=(tst_contenido tst_analisis_solucion tst_nucleo_nombres tst_guion tst_conversacion
    tst_interprete tst_senalar tst_viajes tst_partida tst_dibujos)
tools/contenido.sh "${pruebas[@]}"
cd build/contenido
# The content check first: what it finds would only show again as other tests' failures.
if ! tests/tst_contenido -silent sinProblemas; then
    echo "The content check found the problems above." >&2
    exit 1
fi
patron="^($(IFS='|' && echo "${pruebas[*]}"))\$"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -R "$patron" "$@"
