#!/usr/bin/env bash
# Sets everything up, builds the game and its data packs, and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" "$top/build"
exec "$top/build/void-magpie" "$@"
