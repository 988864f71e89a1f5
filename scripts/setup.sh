#!/usr/bin/env bash
# Installs what is missing, configures and builds. Safe to run again.
# Usage: scripts/setup.sh [--play] [build-folder] [extra cmake arguments...]
# With --play: only the packages the game needs, and only the game, its packs and icons are built.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
play=false
if [ "${1:-}" = --play ]; then
  play=true
  shift
fi
build=${1:-$top/build}
shift || true

# The player's packages come first in the list; the developers' follow their marker line.
packages=()
while read -r line; do
  case "$line" in
    '# developers'*) $play && break; continue ;;
    ''|'#'*) continue ;;
  esac
  packages+=("$line")
done < "$top/scripts/packages.txt"

if command -v apt-get > /dev/null && command -v dpkg-query > /dev/null; then
  . "$top/scripts/install-missing.sh"
  installMissing "${packages[@]}"
else
  echo "No apt-get here, so nothing is installed. These are the Debian names of the packages needed;" >&2
  echo "README.md gives the Fedora and Arch names:" >&2
  echo "  ${packages[*]}" >&2
  echo "Configuring anyway: CMake names whatever is still missing." >&2
fi

if $play; then
  # A folder configured before keeps its choices; a new one leaves out the tests and benchmarks,
  # whose packages the player does not have.
  options=()
  [ -f "$build/CMakeCache.txt" ] || options=(-DMAGPIE_TESTS=OFF -DMAGPIE_BENCH=OFF)
  cmake -S "$top" -B "$build" "${options[@]}" "$@" > /dev/null
  cmake --build "$build" -j "$(nproc)" --target void-magpie packs icons demo
else
  cmake -S "$top" -B "$build" "$@" > /dev/null
  cmake --build "$build" -j "$(nproc)"
fi
