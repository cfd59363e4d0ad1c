#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop for people making content: builds (quickly, without sanitizers)
# and opens the game window straight on a screen, with chosen items and story
# flags. F2 outlines every thing's box and the walking bounds.
#   tools/taller.sh --pantalla 9 --objeto "Papel y sangre" --marca habladoJefe --cajas
#   tools/taller.sh --help
set -euo pipefail
cd "$(dirname "$0")/.."
tools/prepare.sh
cmake -S . -B build/taller -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/taller -j"$(nproc)" --target telmurcio_taller
exec build/taller/telmurcio_taller "$@"
