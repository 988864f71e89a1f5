#!/usr/bin/env bash
# A whole run: NEW GAME, a burst of shots in the first seconds of play and a few more now and
# then (enough to score), no steering, until the last ship is lost; the name typed on the
# name-entry screen reaches the hall of fame and the preferences file. Run inside xvfb-run.
# Usage: run.sh path/to/void-magpie
game=$1
. "$(dirname "$0")/drive.sh"

fire() {
  xdotool key --delay 250 $(printf 'space %.0s' $(seq "$1"))
}

# The name-entry box: its "enter to save" line, in its own lavender, under the name.
naming() {
  showing 200 173 174 231 180 203 150 14
}

start --mute
keys Return
sleep 1
shot run-1-hyperspace
sleep 4.5
shot run-2-play
fire 14
shot run-3-firing
# Three ships are lost within a minute or two whatever the seed; how long depends on how fast the
# machine draws, so the script watches for the name-entry screen rather than waiting a fixed time.
deadline=$(( SECONDS + 200 ))
next=$(( SECONDS + 8 ))
until naming; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no name-entry screen after 200 s"
  if [ "$SECONDS" -ge "$next" ]; then
    fire 3
    next=$(( SECONDS + 8 ))
  fi
  sleep 0.5
done
shot run-4-name-entry
# A shot fired as the screen changed may have typed a "_" already.
xdotool key --delay 50 $(printf 'BackSpace %.0s' $(seq 16))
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
