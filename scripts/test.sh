#!/usr/bin/env bash
# Sets everything up and runs every test twice: an ordinary build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer. The long runs (ctest -L long) are left out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$top/scripts/setup.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$jobs" -LE long)

"$top/scripts/setup.sh" "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs" -LE long)
