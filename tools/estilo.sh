#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The code's habits: every C++ file laid out as .clang-format says, and no
# cppcheck finding in src/. Prints what drifted and fails; fixes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/need.sh" clang-format cppcheck
mapfile -t archivos < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${archivos[@]}"; then
    echo "The layout drifted from .clang-format: clang-format -i \$(git ls-files '*.cpp' '*.h')" >&2
    exit 1
fi
# Qt's own headers are not analysed: the findings are ours alone.
cppcheck --enable=warning,style,performance,portability --std=c++20 --language=c++ --quiet \
    --inline-suppr --error-exitcode=1 -I src src
