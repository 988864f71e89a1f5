#!/usr/bin/env bash
# Builds Void Magpie for the browser (WebAssembly) in build-web/ and serves it on 127.0.0.1: installs
# what it needs from Debian and npm, builds SDL 2 (scripts/sdl-cross.sh) and zlib for WebAssembly
# from Debian's own source packages into a cache that later runs reuse, builds the packs natively,
# and builds the game with Emscripten.
# Usage: scripts/web.sh [--dist | --test]
#   (nothing)  build, then serve on http://127.0.0.1:8060/ (MAGPIE_WEB_PORT) until interrupted
#   --dist     build, then leave build-web/dist/ and build-web/void-magpie-<version>-web.zip
#   --test     build, then run the browser tests in headless Chromium
# MAGPIE_NATIVE_BUILD names the native build folder (build/ by default); the cache is
# ~/.cache/void-magpie unless MAGPIE_CACHE says otherwise.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-serve}
case $mode in
  serve | --dist | --test) ;;
  *) sed -n '/^# Usage:/,/^#   --test/s/^# //p' "$0" >&2; exit 1 ;;
esac
native=${MAGPIE_NATIVE_BUILD:-$top/build}
web=$top/build-web
cache=${MAGPIE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/void-magpie}
jobs=$(nproc)
mkdir -p "$cache"

need=(emscripten dpkg-dev zip libdeflate-tools)
[ "$mode" = --test ] && need+=(chromium)
command -v npm > /dev/null || need+=(npm)
. "$top/scripts/install-missing.sh"
installMissing "${need[@]}" > /dev/null
# Debian's Emscripten finds its JavaScript parser among Debian's node modules only this way.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

. "$top/scripts/debian-source.sh"
emversion=$(sed 's/"//g' /usr/share/emscripten/emscripten-version.txt)

# zlib and SDL for WebAssembly, static, each named by its version and Emscripten's so that an
# upgrade of either builds it anew. zlib's own configure script serves: its CMake build wants a
# folder that Debian's source leaves out.
dsc=$(fetchSource "$cache/sources" zlib)
zlib=$cache/zlib-$(sourceVersion "$dsc")-emscripten$emversion
if [ ! -f "$zlib/lib/libz.a" ]; then
  work=$cache/zlib-work
  rm -rf "$work" "$zlib"
  mkdir -p "$work"
  dpkg-source --no-check -x "$dsc" "$work/source" > /dev/null
  echo "Building zlib for WebAssembly (once)"
  (cd "$work/source" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$zlib" > configure.log 2>&1 &&
    emmake make -j "$jobs" libz.a > build.log 2>&1 && emmake make install > /dev/null 2>&1)
  rm -rf "$work"
fi

# SDL for WebAssembly, static, from the step the Windows build shares.
sdl=$("$top/scripts/sdl-cross.sh" web)

# The packs and the icon from a native build; one that the tests made is reused as it is.
"$top/scripts/setup.sh" --play "$native"

emcmake cmake -S "$top" -B "$web" -DCMAKE_BUILD_TYPE=Release -DSDL2_DIR="$sdl/lib/cmake/SDL2" \
  -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" -DMAGPIE_NATIVE_BUILD="$native" \
  -DMAGPIE_WERROR=ON -DMAGPIE_TESTS=OFF -DMAGPIE_BENCH=OFF -DMAGPIE_HARDEN=OFF > /dev/null
cmake --build "$web" -j "$jobs"

# The site: the page, its script and icon, and the game's three files.
site=$web/dist
rm -rf "$site"
mkdir -p "$site"
cp "$web"/{index.html,page.js,page.css,manifest.webmanifest,sw.js,icon.png,icon-256.png,icon.svg,void-magpie.js,void-magpie.wasm,void-magpie.data} "$site"
cp "$top/LICENSE" "$site/LICENSE.txt"
cp "$top/LICENSE-ART" "$site/LICENSE-ART.txt"
cp "$top/LICENSE-DEJAVU" "$site/LICENSE-DEJAVU.txt"
cp "$sdl/LICENSE-SDL2.txt" "$site"

case $mode in
  --dist)
    version=$(sed -n 's/^project(VoidMagpie VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
    zip=$web/void-magpie-$version-web.zip
    rm -f "$zip"
    (cd "$site" && zip -qr -X "$zip" .)
    echo "Built $site/ and $zip: serve the folder from any static web host"
    ;;
  serve)
    exec node "$top/tests/web/serve.js" "$site" "${MAGPIE_WEB_PORT:-8060}"
    ;;
  --test)
    # playwright-core from npm, pinned by the lock file, installed once per lock into the cache.
    modules=$cache/npm-$(sha256sum "$top/tests/web/package-lock.json" | cut -c1-16)
    if [ ! -d "$modules/node_modules/playwright-core" ]; then
      rm -rf "$modules"
      mkdir -p "$modules"
      cp "$top/tests/web/package.json" "$top/tests/web/package-lock.json" "$modules"
      (cd "$modules" && npm ci --ignore-scripts --no-audit --no-fund > npm.log 2>&1)
    fi
    NODE_PATH=$modules/node_modules MAGPIE_NATIVE_BUILD=$native node "$top/tests/web/browser_test.js" "$site"
    ;;
esac
