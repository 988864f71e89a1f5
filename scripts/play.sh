#!/usr/bin/env bash
# Installs what the game needs, builds the game and its data packs, and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --play "$top/build"
exec "$top/build/void-magpie" "$@"
