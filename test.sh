#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, checks the code's layout and runs cppcheck, builds the
# game with its tests under the sanitizers and runs them.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
tools/estilo.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTELMURCIO_TESTS=ON -DTELMURCIO_SANITIZE=ON \
    -DTELMURCIO_WERROR=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
