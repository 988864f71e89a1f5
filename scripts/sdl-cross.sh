#!/usr/bin/env bash
# Builds SDL 2 for a cross build from Debian's own source package, static, into a cache that later
# runs reuse (once per SDL version and compiler), and prints the folder it is installed in. The
# browser and the Windows builds both take their SDL from here.
# Usage: scripts/sdl-cross.sh web|windows
#        scripts/sdl-cross.sh --write-checks   (configures SDL for the web afresh and writes its checks' answers)
# Under Emscripten each of the hundreds of checks in SDL's configure is a whole link of a program,
# so the configure alone takes a quarter of an hour. Their answers depend only on SDL's source and
# Emscripten's version, so they are kept in cmake/sdl-web-checks/<SDL version>-emscripten<version>.cmake
# and handed to CMake as an initial cache (-C), which skips every check it answers; with another
# version of either the checks run as usual, and --write-checks makes the file for that version.
# The cache is ~/.cache/void-magpie unless MAGPIE_CACHE says otherwise.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
case $target in
  web | windows | --write-checks) ;;
  *) sed -n '/^# Usage:/,/--write-checks /s/^# //p' "$0" >&2; exit 1 ;;
esac
cache=${MAGPIE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/void-magpie}
jobs=$(nproc)
mkdir -p "$cache"

case $target in
  windows)
    need=(g++-mingw-w64-x86-64-posix dpkg-dev)
    ;;
  *)
    need=(emscripten dpkg-dev)
    # Debian's Emscripten finds its JavaScript parser among Debian's node modules only this way.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    ;;
esac
. "$top/scripts/install-missing.sh"
installMissing "${need[@]}" >&2

. "$top/scripts/debian-source.sh"
dsc=$(fetchSource "$cache/sources" libsdl2)
version=$(sourceVersion "$dsc")
common=(-DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
variant="" # names a build whose options differ from SDL's defaults, so that a changed one is built anew

if [ "$target" = windows ]; then
  tool=gcc$(x86_64-w64-mingw32-gcc-posix -dumpfullversion)
  configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake")
else
  tool=emscripten$(sed 's/"//g' /usr/share/emscripten/emscripten-version.txt)
  configure=(emcmake cmake)
  checks=$top/cmake/sdl-web-checks/$version-$tool.cmake
  # Emscripten's C library has an iconv with every legacy Asian code page in it, a third of the
  # game's download; SDL's own converter does all SDL asks of one (UTF-8, UTF-16, UTF-32, Latin-1).
  common+=(-DSDL_SYSTEM_ICONV=OFF)
  variant=-own-iconv
fi

# A fresh configure for the web, whose cache's check results become the checks file: every
# internal entry but CMake's own state (its CMAKE_HAVE_ results are checks too).
if [ "$target" = --write-checks ]; then
  work=$(mktemp -d "$cache/sdl-checks-work.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  dpkg-source --no-check -x "$dsc" "$work/source" > /dev/null
  echo "Configuring SDL $version for WebAssembly with every check (a quarter of an hour)" >&2
  "${configure[@]}" -S "$work/source" -B "$work/build" "${common[@]}" > "$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; exit 1; }
  mkdir -p "$(dirname "$checks")"
  {
    echo "# The answers of SDL $version's configure checks under Emscripten ${tool#emscripten}, taken from a"
    echo "# whole configure by scripts/sdl-cross.sh --write-checks; it hands them to CMake with -C."
    awk '/^[A-Za-z0-9_]+:INTERNAL=/ {
      name = substr($0, 1, index($0, ":") - 1); value = substr($0, index($0, "=") + 1)
      if ((name ~ /^CMAKE_/ && name !~ /^CMAKE_HAVE_/) || name ~ /^(_|FIND_PACKAGE_MESSAGE_DETAILS_)/) next
      printf "set(%s [==[%s]==] CACHE INTERNAL \"\")\n", name, value }' "$work/build/CMakeCache.txt"
  } > "$checks"
  echo "$checks"
  exit 0
fi

# One build at a time per target, so that two runs sharing the cache wait for each other.
sdl=$cache/sdl2-$version-$target-$tool$variant
exec 9> "$sdl.lock"
flock 9
if [ ! -f "$sdl/lib/cmake/SDL2/SDL2Config.cmake" ]; then
  work=$(mktemp -d "$cache/sdl-$target-work.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  rm -rf "$sdl"
  dpkg-source --no-check -x "$dsc" "$work/source" > /dev/null
  options=()
  if [ "$target" = web ]; then
    if [ -f "$checks" ]; then
      options=(-C "$checks")
      echo "Building SDL $version for WebAssembly (a few minutes, once)" >&2
    else
      echo "Building SDL $version for WebAssembly with every configure check (no ${checks#"$top/"}: a quarter of" >&2
      echo "an hour more, once; scripts/sdl-cross.sh --write-checks makes that file)" >&2
    fi
  else
    echo "Building SDL $version for Windows (a few minutes, once)" >&2
  fi
  "${configure[@]}" "${options[@]}" -S "$work/source" -B "$work/build" "${common[@]}" -DCMAKE_INSTALL_PREFIX="$sdl" \
    > "$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" -j "$jobs" > "$work/build.log" 2>&1 || { tail -n 50 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" > /dev/null
  cp "$work/source/LICENSE.txt" "$sdl/LICENSE-SDL2.txt"
fi
echo "$sdl"
