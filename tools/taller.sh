#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop for people making content: builds (in the writer's build tree,
# tools/contenido.sh) and opens the game window straight on a screen, with
# chosen items and story flags. F2 outlines every thing's box and the walking
# bounds.
#   tools/taller.sh --pantalla 9 --objeto "Papel y sangre" --marca habladoJefe --cajas
#   tools/taller.sh --help
set -euo pipefail
cd "$(dirname "$0")/.."
tools/contenido.sh telmurcio_taller
exec build/contenido/telmurcio_taller "$@"
