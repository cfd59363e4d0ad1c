#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target telmurcio
exec build/release/telmurcio
