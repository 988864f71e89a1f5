#!/usr/bin/env bash
# A whole run: NEW GAME, a burst of shots in the first seconds of play, then sweeps from side to
# side, firing, until the last ship is lost; the name typed on the
# name-entry screen reaches the hall of fame and the preferences file. The run's replay proves the
# hall's score and fails after a one-byte change; it is watched from the hall, and the idle title
# starts the attract mode, which a key ends. Run in a virtual X server (support/isolated.sh --display).
# Usage: run.sh path/to/void-magpie
game=$1
. "$(dirname "$0")/drive.sh"

fire() {
  xdotool key --delay 250 $(printf 'space %.0s' $(seq "$1"))
}

# The title's first item, lit in the menu's gold.
titled() {
  showing 30 255 223 100 157 213 198 19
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
# machine draws (a loaded one slows the game itself), so the script watches for the name-entry
# screen rather than waiting a fixed time. Meanwhile the ship sweeps from side to side, firing as
# it goes, so the run scores: a run of no points would rightly end with no name to enter.
sweep() {
  xdotool keydown "$1"
  fire 4
  xdotool keyup "$1"
}
deadline=$(( SECONDS + 420 ))
until naming; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    shot run-4-no-name-entry
    titled && fail "the run ended without a name-entry screen: it scored nothing"
    fail "no name-entry screen after 420 s: the run is still going or stuck"
  fi
  sweep Left
  naming && break
  sweep Right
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

# The replay proves the hall's score; one changed byte makes it fail.
folder=$(dirname "$prefs")
score=$(sed -n 's/^\([0-9]*\) [0-9]* E2E_PILOT$/\1/p' "$prefs")
replay=$(ls "$folder"/hall-*.vmr 2>/dev/null | head -n 1)
[ -n "$replay" ] || fail "no hall replay beside arcade.txt: $(ls "$folder")"
cmp -s "$replay" "$folder/last-run.vmr" || fail "the hall replay is not the last run"
verdict=$("$game" --verify-replay "$replay") || fail "the replay does not verify: $verdict"
echo "$verdict" | grep -q "^Proven: score $score," || fail "the replay proves another score: $verdict (hall: $score)"
echo "replay: $verdict"
cp "$replay" "$home/changed.vmr"
printf '\x5a' | dd of="$home/changed.vmr" bs=1 seek=60 conv=notrunc 2> /dev/null
"$game" --verify-replay "$home/changed.vmr" 2> /dev/null && fail "a changed replay still verifies"

# REPLAY mark: the menu's gold at the right end of the play screen's bottom line.
marked() {
  showing 20 255 223 100 330 362 170 18
}
start --mute
keys Down Down Return
shot run-7-hall-replays
keys Down Return
eventually 60 marked || fail "watching from the hall shows no REPLAY mark"
shot run-8-watching
keys Escape
eventually 60 not marked || fail "Escape does not leave the replay"
# Back on the title, which waits 30 seconds for the attract mode; any key ends it.
keys Escape
eventually 60 titled || fail "Escape on the hall does not go back to the title"
deadline=$(( SECONDS + 120 ))
while titled; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no attract mode on the idle title"
  sleep 1
done
shot run-9-attract
keys a
eventually 60 titled || fail "a key does not end the attract mode"
shot run-10-title-again
keys Escape
finished
