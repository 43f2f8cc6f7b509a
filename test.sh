#!/usr/bin/env bash
# Installs what is missing, builds, generates the assets and runs every test through CTest.
# Window tests run under xvfb-run (see cmake/yingwei.cmake).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/setup.sh"
yw_install_missing
yw_build "$ROOT/build"
cd "$ROOT/build"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
ctest --output-on-failure -j"$jobs" "$@"
