#!/usr/bin/env bash
# Installs what is missing, builds, generates the assets and starts the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/setup.sh"
yw_install_missing
yw_build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release
exec "$ROOT/build/yingwei" "$@"
