#!/usr/bin/env bash
# Builds the Windows zip, void-magpie-<version>-windows-x64.zip, in build-windows/: installs what it
# needs from Debian, builds SDL 2 for MinGW from Debian's own source package (scripts/sdl-cross.sh)
# into a cache that later runs reuse, builds the packs natively, and cross-builds the game. With
# --test, also builds the Windows unit tests and runs them and the zipped game under Wine.
# Usage: scripts/windows.sh [--test]
# MAGPIE_NATIVE_BUILD names the native build folder (build/ by default); the cache is
# ~/.cache/void-magpie unless MAGPIE_CACHE says otherwise.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
testing=false
[ "${1:-}" = --test ] && testing=true
native=${MAGPIE_NATIVE_BUILD:-$top/build}
cross=$top/build-windows
cache=${MAGPIE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/void-magpie}
jobs=$(nproc)
mkdir -p "$cache"

need=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev zip)
$testing && need+=(wine64 xvfb xdotool unzip imagemagick)
. "$top/scripts/install-missing.sh"
installMissing "${need[@]}" > /dev/null

# SDL for MinGW, static, from the step the browser build shares.
sdl=$("$top/scripts/sdl-cross.sh" windows)

# The packs and icons from a native build; one that the tests made is reused as it is.
"$top/scripts/setup.sh" --play "$native"
# The tests play the Windows game against the native score server.
$testing && cmake --build "$native" -j "$jobs" --target void-magpie-server > /dev/null

tests=(-DMAGPIE_TESTS=OFF)
$testing && tests=(-DMAGPIE_TESTS=ON -DMAGPIE_WINEPREFIX="$cache/wine")
cmake -S "$top" -B "$cross" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DSDL2_DIR="$sdl/lib/cmake/SDL2" -DMAGPIE_NATIVE_BUILD="$native" -DMAGPIE_WERROR=ON -DMAGPIE_BENCH=OFF \
  "${tests[@]}" > /dev/null
cmake --build "$cross" -j "$jobs"
(cd "$cross" && cpack -G ZIP > /dev/null)
zip=$(ls "$cross"/void-magpie-*-windows-x64.zip)
echo "Built $zip"
$testing || exit 0

# Wine makes its prefix on first use, which takes a while and must not happen in several tests at
# once; the prefix stays in the cache, and the Wine server is stopped at the end.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= USER=Zoë
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wine" cmd /c exit > /dev/null 2>&1
trap '"$wineserver" -k 2>/dev/null || true' EXIT
(cd "$cross" && ctest --output-on-failure -j "$jobs")
