#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the solver's shortest plan to solve the case: one action a line with
# the place it is done in, then the number of actions and of situations
# searched. Builds the workshop in the writer's build tree (tools/contenido.sh);
# its set-up options give the plan from there instead:
#   tools/plan.sh
#   tools/plan.sh --pantalla 9 --objeto "Papel y sangre"
set -euo pipefail
cd "$(dirname "$0")/.."
tools/contenido.sh telmurcio_taller
QT_QPA_PLATFORM=offscreen exec build/contenido/telmurcio_taller --plan "$@"
