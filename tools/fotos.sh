#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of what a player sees at five moments (the menu, the start, a
# conversation, Space held, the F1 box, the end window) into DIR, on Qt's
# offscreen platform. Taken before and after a change that must not show,
# they should be identical byte for byte: `cmp before/x.png after/x.png`.
# Builds only what it needs, in build/fotos.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
destino=$(realpath -m "$1")
cd "$(dirname "$0")/.."
tools/prepare.sh >&2
cmake -S . -B build/fotos -DCMAKE_BUILD_TYPE=Release -DTELMURCIO_TESTS=ON >/dev/null
cmake --build build/fotos -j"$(nproc)" --target telmurcio_fotos >&2
QT_QPA_PLATFORM=offscreen build/fotos/tests/telmurcio_fotos "$destino"
