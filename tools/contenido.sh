#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The writer's one build tree, build/contenido, shared by revisar-contenido.sh,
# grafico.sh, plan.sh and taller.sh: Debug without sanitizers, Ninja, and lld,
# which links the tests several times faster than the default linker. Installs
# what it needs (with any packages given), configures the tree the first time
# and builds the targets given, only what an edit touched.
#   tools/contenido.sh [--paquetes "graphviz"] TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
paquetes=()
if [ "${1:-}" = "--paquetes" ]; then
    read -r -a paquetes <<<"$2"
    shift 2
fi
tools/prepare.sh ninja-build lld "${paquetes[@]}" >&2
if [ ! -f build/contenido/CMakeCache.txt ]; then
    # ccache, where it is set up, shares compiled files with other build trees.
    lanzador=()
    if command -v ccache >/dev/null; then lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    cmake -S . -B build/contenido -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTELMURCIO_TESTS=ON \
        -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld "${lanzador[@]}" >/dev/null
fi
cmake --build build/contenido -j"$(nproc)" --target "$@" >&2
