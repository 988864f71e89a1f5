#!/usr/bin/env bash
# A whole run: NEW GAME, a few shots in the first seconds of play (enough to score on every
# formation), then no more input until the last ship is lost; the name typed on the name-entry
# screen reaches the hall of fame and the preferences file. Run inside xvfb-run.
# Usage: run.sh path/to/void-magpie
game=$1
. "$(dirname "$0")/drive.sh"

start --mute
keys Return
sleep 1
shot run-1-hyperspace
sleep 4.5
shot run-2-play
xdotool key --delay 250 $(printf 'space %.0s' $(seq 14))
shot run-3-firing
# Three ships are lost within 70 s whatever the seed; the name-entry screen then waits.
sleep 75
shot run-4-name-entry
xdotool type --delay 150 "e2e pilot!"
sleep 0.5
shot run-5-typed
keys Return
shot run-6-hall
keys Escape
keys Escape
finished
grep -qE '^[1-9][0-9]* [0-9]+ E2E_PILOT$' "$prefs" || fail "no hall-of-fame entry: $(cat "$prefs")"
echo "run entered as $(grep E2E_PILOT "$prefs")"
