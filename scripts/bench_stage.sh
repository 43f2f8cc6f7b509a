#!/usr/bin/env bash
# Runs bench_stage on a private Xvfb whose screen holds a window of the size asked for, at
# 1280 x 800 and 2560 x 1600 when no size is given. LP_NUM_THREADS (Mesa's software GL) passes
# through, so `LP_NUM_THREADS=2 scripts/bench_stage.sh` measures a two-core machine.
#   scripts/bench_stage.sh [WIDTH HEIGHT [ROUNDS [profile | capture DIR]]]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BENCH="$ROOT/build/bench/bench_stage"
[ -x "$BENCH" ] || { echo "build bench_stage first: cmake --build build --target bench_stage" >&2; exit 1; }

run() {
  local w=$1 h=$2 rounds=${3:-40}
  shift 3 2>/dev/null || shift $#
  local dir
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$((w + 64))x$((h + 64))x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
  local server=$!
  for _ in $(seq 1 200); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  local number
  number=$(tr -d '[:space:]' <"$dir/display")
  DISPLAY=":$number" "$BENCH" "$w" "$h" "$rounds" "$@" || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
}

if [ $# -ge 2 ]; then
  run "$@"
else
  run 1280 800
  run 2560 1600 20
fi
