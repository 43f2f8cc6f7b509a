#!/usr/bin/env bash
# Runs a command on a private Xvfb server, like `xvfb-run -a`, but Xvfb picks a free display
# number itself (-displayfd). xvfb-run -a guesses the number from lock files, and two runs
# starting together on a shared machine can get the same server and lose it when the other run
# ends. Usage: xvfb_run.sh [-a] command [args...]
# YW_XVFB_SCREEN sets the server's screen (default 1920x1200x24), for windows larger than that.
set -euo pipefail
[ "${1:-}" = "-a" ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [-a] command [args...]" >&2; exit 2; }

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${YW_XVFB_SCREEN:-1920x1200x24}" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

# Xvfb writes the display number once it accepts connections.
for _ in $(seq 1 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; exit 1; }
  sleep 0.05
done
number=$(tr -d '[:space:]' <"$dir/display")
[ -n "$number" ] || { echo "Xvfb did not start" >&2; cat "$dir/log" >&2; exit 1; }

set +e
DISPLAY=":$number" "$@"
status=$?
set -e
exit $status
