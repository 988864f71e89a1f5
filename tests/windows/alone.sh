#!/usr/bin/env bash
# The executable alone, without its packs, for a player who has not played yet: one line on the
# console and status 1. The preference files come first at start-up, and a player with a hall of fame
# but no options file would get a line about that too, so the test user's are cleared first.
# Usage (with WINEPREFIX and MAGPIE_WINE set): alone.sh void-magpie.exe user
set -u
prefs="$WINEPREFIX/drive_c/users/$2/AppData/Roaming/Void Magpie/Void Magpie"
rm -f "$prefs/arcade.txt" "$prefs/options.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/"
cd "$work"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$MAGPIE_WINE" void-magpie.exe --mute > out.txt 2> err.txt
status=$?
[ "$status" -eq 1 ] || { echo "status $status, not 1"; exit 1; }
# One line: the first words scripts match, then the pack and every place it was looked for.
expected="Cannot read Void Magpie resources. void-magpie.dat: missing (looked for "
said=$(tr -d '\r' < err.txt)
[ "$(wc -l < err.txt)" -eq 1 ] && [ "${said#"$expected"}" != "$said" ] ||
  { echo "expected one line starting \"$expected\", got:"; cat err.txt; exit 1; }
[ ! -s out.txt ] || { echo "unexpected output:"; cat out.txt; exit 1; }
echo "status 1: $said"
