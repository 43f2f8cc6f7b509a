#!/usr/bin/env bash
# Shared set-up of ./play.sh and ./test.sh: install what is missing, configure, build.
# Sourced, not run; expects ROOT to be the project folder.
set -euo pipefail

YW_PACKAGES=(
  g++ cmake make pkg-config
  libsfml-dev nlohmann-json3-dev libsimpleini-dev libcairo2-dev
  libfreetype-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-lxgw-wenkai
  xvfb xauth libgl1-mesa-dri
)

yw_install_missing() {
  local missing=()
  local pkg
  for pkg in "${YW_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

yw_build() {
  local build_dir="$1"; shift
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  # The machine is shared: never more than eight jobs.
  [ "$jobs" -gt 8 ] && jobs=8
  cmake -S "$ROOT" -B "$build_dir" "$@" >/dev/null
  cmake --build "$build_dir" -j"$jobs"
}
