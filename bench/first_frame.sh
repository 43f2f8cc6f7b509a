#!/usr/bin/env bash
# Times the game's first frame on the menu as a player starts it (`--qa --capture`): from the
# process's start to the end of its first buffer swap, `runs` times; prints each and the median.
#   LP_NUM_THREADS=2 bench/first_frame.sh [build dir] [runs]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$ROOT/build}"
runs="${2:-7}"
lib="$(mktemp -d)/first_swap.so"
cc -shared -fPIC -O2 -o "$lib" "$ROOT/bench/first_swap.c" -ldl
out="$(mktemp -d)"
times=()
for i in $(seq 1 "$runs"); do
  t=$("$ROOT/scripts/xvfb_run.sh" env LD_PRELOAD="$lib" "$build/yingwei" --qa --capture "$out/menu.png" 2>&1 >/dev/null |
      sed -n 's/^FIRST_SWAP \([0-9]*\) ms.*/\1/p')
  echo "run $i: ${t} ms"
  times+=("$t")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median: " a[int((NR+1)/2)] " ms"}'
rm -rf "$out" "$(dirname "$lib")"
