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
# The content check's tests over the real world (tst_contenido), the plot found by
# playing, the tests that walk the screens, commands and conversations, and
# the picture catalogue against the embedded pictures and their sizes.
pruebas=(tst_contenido tst_analisis_solucion tst_nucleo_nombres tst_guion tst_conversacion
    tst_interprete tst_senalar tst_viajes tst_partida tst_dibujos)
tools/contenido.sh telmurcio_taller "${pruebas[@]}"
cd build/contenido
# The content check first, as a Debug start runs it (answer lines measured in
# the answers' list, the key table against the documents): what it finds would
# only show again as other tests' failures.
if ! QT_QPA_PLATFORM=offscreen ./telmurcio_taller --revisar; then
    echo "The content check found the problems above." >&2
    exit 1
fi
patron="^($(IFS='|' && echo "${pruebas[*]}"))\$"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -R "$patron" "$@"
