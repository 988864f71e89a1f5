#!/usr/bin/env bash
# Builds the Windows zip, void-magpie-<version>-windows-x64.zip, in build-windows/: installs what it
# needs from Debian, builds SDL 2 for MinGW from Debian's own source package into a cache that later
# runs reuse, builds the packs natively, and cross-builds the game. With --test, also builds the
# Windows unit tests and runs them and the zipped game under Wine.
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
mingw=x86_64-w64-mingw32
jobs=$(nproc)
mkdir -p "$cache"

need=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev zip)
$testing && need+=(wine64 xvfb xauth xdotool unzip)
. "$top/scripts/install-missing.sh"
installMissing "${need[@]}" > /dev/null

# Debian's source of SDL, fetched once.
. "$top/scripts/debian-source.sh"
dsc=$(fetchSource "$cache/sources" libsdl2)
version=$(sourceVersion "$dsc")

# SDL for MinGW, static, named by its version and the compiler's so that an upgrade of either
# builds it anew.
sdl=$cache/sdl2-$version-gcc$($mingw-gcc-posix -dumpfullversion)
if [ ! -f "$sdl/lib/cmake/SDL2/SDL2Config.cmake" ]; then
  work=$cache/sdl-work
  rm -rf "$work" "$sdl"
  mkdir -p "$work"
  dpkg-source --no-check -x "$dsc" "$work/source" > /dev/null
  echo "Building SDL $version for Windows (a few minutes, once)"
  cmake -S "$work/source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF > "$work/configure.log"
  cmake --build "$work/build" -j "$jobs" > "$work/build.log"
  cmake --install "$work/build" > /dev/null
  cp "$work/source/LICENSE.txt" "$sdl/LICENSE-SDL2.txt"
  rm -rf "$work"
fi

# The packs and icons from a native build; one that the tests made is reused as it is.
"$top/scripts/setup.sh" --play "$native"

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
