#!/usr/bin/env bash
# The same run proves itself on Windows and on Linux: runs recorded by the Windows build's simulation
# are proven by the native --verify-replay (what the score server runs), and the native build's demo
# run by the Windows game; each time both builds give the same verdict line (score, wave, steps and
# the final hash of the game record).
# Usage (with WINEPREFIX and MAGPIE_WINE set): replays.sh record_runs.exe void-magpie.exe native-build-folder
set -u
recorder=$1
game=$2
native=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
mkdir "$work/windows"

SDL_VIDEODRIVER=dummy "$MAGPIE_WINE" "$recorder" "$work/windows/" || fail "the Windows recorder failed"
# verify FILE WHAT: both builds prove the file, with the same line.
verify() {
  local linux windows
  linux=$("$native/void-magpie" --verify-replay "$1") || fail "the native build does not prove $2: $linux"
  windows=$(set -o pipefail; SDL_VIDEODRIVER=dummy "$MAGPIE_WINE" "$game" --verify-replay "$1" | tr -d '\r') ||
    fail "the Windows build does not prove $2: $windows"
  [ "$linux" = "$windows" ] || fail "the verdicts on $2 differ: Linux \"$linux\", Windows \"$windows\""
  echo "$2, proven by both: $linux"
}

for run in careful restless; do
  [ -s "$work/windows/$run.vmr" ] || fail "the Windows build wrote no $run.vmr"
  verify "$work/windows/$run.vmr" "the $run run recorded on Windows"
done
verify "$native/demo.vmr" "the demo run recorded on Linux"
