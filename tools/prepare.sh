#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game needs to build, if any are missing.
set -euo pipefail
exec "$(dirname "$0")/need.sh" qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-liberation2 cmake g++ "$@"
