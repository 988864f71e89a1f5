#!/usr/bin/env bash
# Sets everything up and runs every test twice: an ordinary build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer; then the start-up tests, whose packs are read on
# a thread of their own, once more with ThreadSanitizer. Every build treats warnings as errors; the
# long runs (ctest -L long) are left out. Then the fuzz targets: a clang build of their own, each
# corpus replayed and each target fuzzed for 30 seconds. Then the Windows zip under Wine, and last
# the browser build in headless Chromium.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

# Tests and benchmarks are switched on explicitly, in case scripts/play.sh made the folder without them.
"$top/scripts/setup.sh" "$top/build" -DMAGPIE_TESTS=ON -DMAGPIE_BENCH=ON -DMAGPIE_WERROR=ON
(cd "$top/build" && ctest --output-on-failure -j "$jobs" -LE long)

"$top/scripts/setup.sh" "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF -DMAGPIE_TESTS=ON -DMAGPIE_WERROR=ON
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs" -LE long)

# Only the programs of the threaded start-up are built with ThreadSanitizer: the game itself (which
# the start-up tests run) and the tests that read the packs on their thread.
cmake -S "$top" -B "$top/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DMAGPIE_THREAD_SANITIZE=ON -DMAGPIE_BENCH=OFF \
  -DMAGPIE_TESTS=ON -DMAGPIE_WERROR=ON > /dev/null
cmake --build "$top/build-tsan" -j "$jobs" --target void-magpie start_packs_test startup_packs_test
(cd "$top/build-tsan" && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" -R '^(StartPacks|StartUp)\.')

# The same folder and settings as scripts/fuzz.sh, which can then start from this build. Only the
# fuzz targets are built: the rest of the project is already checked by the two builds above.
CXX=clang++ CC=clang cmake -S "$top" -B "$top/build-fuzz" -DMAGPIE_FUZZ=ON -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$top/build-fuzz" -j "$jobs" --target fuzz_targets
(cd "$top/build-fuzz" && ctest --output-on-failure -L fuzz)

# The Windows zip, cross-built with MinGW and tested under Wine.
"$top/scripts/windows.sh" --test

# The browser build, driven in headless Chromium.
"$top/scripts/web.sh" --test
