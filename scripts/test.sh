#!/usr/bin/env bash
# Sets everything up and runs every test twice: an ordinary build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer; then the start-up tests, whose packs are read on
# a thread of their own, once more with ThreadSanitizer. Every build treats warnings as errors; the
# long runs (ctest -L long) are left out. Then the fuzz targets: a clang build of their own, each
# corpus replayed and each target fuzzed for 30 seconds. Then the Windows zip under Wine, and last
# the browser build in headless Chromium. Each step's time is printed as it ends.
#
# What can be kept between runs lives in ~/.cache/void-magpie (MAGPIE_CACHE): Debian's sources, the
# SDL and zlib builds for Windows and the browser, the Wine prefix, the npm modules and ccache's
# objects, so a run on a machine that keeps that folder compiles little.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cache=${MAGPIE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/void-magpie}
export MAGPIE_CACHE=$cache
mkdir -p "$cache"

began=$SECONDS
last=$SECONDS
step() {
  local now=$SECONDS
  printf '== %-44s %3d:%02d   (run %d:%02d)\n' "$1" $(( (now - last) / 60 )) $(( (now - last) % 60 )) \
    $(( (now - began) / 60 )) $(( (now - began) % 60 ))
  last=$now
}

# Every package of every step in one go, so apt reads its lists once: the developers' list, and what
# the Windows and browser steps add.
packages=()
while read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  packages+=("$line")
done < "$top/scripts/packages.txt"
. "$top/scripts/install-missing.sh"
packages+=(wine64 unzip zip emscripten chromium)
# A machine whose Node.js came with its own npm must not be given Debian's, which conflicts with it.
command -v npm > /dev/null || packages+=(npm)
installMissing "${packages[@]}"
step "packages"

# Every compiler call goes through ccache, whose objects stay in the cache: a run on a machine that
# kept it compiles almost nothing. CMake takes the launcher from these for every new build folder.
export CCACHE_DIR=$cache/ccache CCACHE_BASEDIR=$top CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-3G}
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

# SDL for the two cross builds, built while the native tests run (which leave the cores idle while
# they play in real time), at low priority and one after the other: two at once slowed the native
# builds. Each cross step waits only for its own SDL, so the browser's is still built while the
# Windows step runs. A failure here is only reported: that step then builds it itself.
mkdir -p "$top/build"
windowsDone=$top/build/sdl-cross-windows.status
rm -f "$windowsDone"
(
  if nice -n 19 "$top/scripts/sdl-cross.sh" windows > "$top/build/sdl-cross-windows.log" 2>&1; then
    echo 0 > "$windowsDone"
  else
    echo 1 > "$windowsDone"
  fi
  nice -n 19 "$top/scripts/sdl-cross.sh" web > "$top/build/sdl-cross-web.log" 2>&1
) &
crossing=$!
# One test more than the cores: the tests that drive the real game wait on it in real time.
tests=$(( jobs + 1 ))

# Tests and benchmarks are switched on explicitly, in case scripts/play.sh made the folder without them.
"$top/scripts/setup.sh" "$top/build" -DMAGPIE_TESTS=ON -DMAGPIE_BENCH=ON -DMAGPIE_WERROR=ON
step "ordinary build"
(cd "$top/build" && ctest --output-on-failure -j "$tests" -LE long)
step "ordinary tests"

"$top/scripts/setup.sh" "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF -DMAGPIE_TESTS=ON -DMAGPIE_WERROR=ON
step "sanitizer build"
(cd "$top/build-asan" && ctest --output-on-failure -j "$tests" -LE long)
step "sanitizer tests"

# Only the programs of the threaded start-up are built with ThreadSanitizer: the game itself (which
# the start-up tests run) and the tests that read the packs on their thread.
cmake -S "$top" -B "$top/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DMAGPIE_THREAD_SANITIZE=ON -DMAGPIE_BENCH=OFF \
  -DMAGPIE_TESTS=ON -DMAGPIE_WERROR=ON > /dev/null
cmake --build "$top/build-tsan" -j "$jobs" --target void-magpie start_packs_test startup_packs_test
(cd "$top/build-tsan" && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" -R '^(StartPacks|StartUp)\.')
step "thread sanitizer build and tests"

# The same folder and settings as scripts/fuzz.sh, which can then start from this build. Only the
# fuzz targets are built: the rest of the project is already checked by the two builds above.
CXX=clang++ CC=clang cmake -S "$top" -B "$top/build-fuzz" -DMAGPIE_FUZZ=ON -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$top/build-fuzz" -j "$jobs" --target fuzz_targets
(cd "$top/build-fuzz" && ctest --output-on-failure -j "$jobs" -L fuzz)
step "fuzz build and runs"

while [ ! -s "$windowsDone" ] && kill -0 "$crossing" 2> /dev/null; do sleep 1; done
[ "$(cat "$windowsDone" 2> /dev/null)" = 0 ] ||
  echo "Building SDL for Windows in the background failed (build/sdl-cross-windows.log); trying again"
step "waiting for SDL's Windows build"

# The Windows zip, cross-built with MinGW and tested under Wine.
"$top/scripts/windows.sh" --test
step "Windows build and tests"

# The browser build, driven in headless Chromium.
wait "$crossing" || echo "Building SDL for the browser in the background failed (build/sdl-cross-web.log); trying again"
step "waiting for SDL's browser build"
"$top/scripts/web.sh" --test
step "browser build and tests"
