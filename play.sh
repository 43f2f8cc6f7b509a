#!/usr/bin/env bash
# Installs what is missing, builds, generates the assets and starts the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/setup.sh"
yw_install_missing
# The same optimised build as ./test.sh, so switching between the two rebuilds nothing.
yw_build "$ROOT/build"
exec "$ROOT/build/yingwei" "$@"
