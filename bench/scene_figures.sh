#!/usr/bin/env bash
# Runs bench_scene at 1280 x 800 and 2560 x 1600, with Mesa's software GL on two threads and on
# all of them, `repeats` times each, on private Xvfb servers; prints every run's figures.
#   bench/scene_figures.sh [build dir] [repeats] [frames]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$ROOT/build}"
repeats="${2:-3}"
frames="${3:-300}"
for r in $(seq 1 "$repeats"); do
  for size in 1280x800 2560x1600; do
    for threads in 2 all; do
      echo "=== run $r size $size threads $threads"
      env_threads=()
      [ "$threads" = all ] || env_threads=(LP_NUM_THREADS="$threads")
      probe=16
      [ "$size" = 1280x800 ] || probe=8
      env "${env_threads[@]}" YW_XVFB_SCREEN="${size}x24" "$ROOT/scripts/xvfb_run.sh" \
        "$build/bench/bench_scene" --size "$size" --frames "$frames" --probe "$probe"
    done
  done
done
