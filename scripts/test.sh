#!/usr/bin/env bash
# Sets everything up and runs every test twice: an ordinary build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer. Both builds treat warnings as errors; the long
# runs (ctest -L long) are left out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

# Tests and benchmarks are switched on explicitly, in case scripts/play.sh made the folder without them.
"$top/scripts/setup.sh" "$top/build" -DMAGPIE_TESTS=ON -DMAGPIE_BENCH=ON -DMAGPIE_WERROR=ON
(cd "$top/build" && ctest --output-on-failure -j "$jobs" -LE long)

"$top/scripts/setup.sh" "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF -DMAGPIE_TESTS=ON -DMAGPIE_WERROR=ON
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs" -LE long)

# The Windows zip, cross-built with MinGW and tested under Wine.
"$top/scripts/windows.sh" --test
