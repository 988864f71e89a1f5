#!/usr/bin/env bash
# Title -> preferences -> SCREEN switched to grayscale -> back -> Escape quits: the game exits 0
# and the preferences file holds the change. Run in a virtual X server (support/isolated.sh --display). Usage: prefs.sh path/to/void-magpie
game=$1
. "$(dirname "$0")/drive.sh"

start --mute
shot prefs-1-title
keys Down Return
shot prefs-2-preferences
keys Down Down Return
shot prefs-3-grayscale
keys Escape
shot prefs-4-title
keys Escape
finished
header=$(head -n 1 "$prefs")
[ "$header" = "VM3 1 1 1 0 29 27 44 0" ] || fail "arcade.txt begins with '$header'"
echo "grayscale chosen and saved; quit with status 0"
