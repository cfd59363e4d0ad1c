#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the README's table of keys as the key table (src/content/teclas.cpp)
# makes it, to paste under "## Keys" after an edit of the keys; tst_teclas
# fails while the README differs. Builds only the content, in build/teclas.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/prepare.sh >&2
cmake -S . -B build/teclas -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/teclas -j"$(nproc)" --target telmurcio_volcar_teclas >&2
exec build/teclas/telmurcio_volcar_teclas
