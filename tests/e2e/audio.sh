#!/usr/bin/env bash
# SDL's disk audio driver records what the game plays: silence on the title, the hyperspace sweep
# right after NEW GAME, and the music once play has begun (1.8 s of hyperspace and 3 s of wave
# intro later). Run in a virtual X server (support/isolated.sh --display). Usage: audio.sh path/to/void-magpie
game=$1
. "$(dirname "$0")/drive.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$home/sound.raw"
rate=22050 # mono signed 16-bit samples a second

start
samples() { echo $(( $(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0) / 2 )); }
# A second of the title first, to show that it is silent.
for _ in $(seq 100); do
  [ "$(samples)" -ge "$rate" ] && break
  sleep 0.1
done
pressed=$(samples)
[ "$pressed" -ge "$rate" ] || fail "the disk audio driver recorded only $pressed samples"
keys Return
sleep 8
keys Escape
keys Escape
finished

# Loudest sample between two times in seconds after the key press.
peak() {
  local from=$(( pressed + $1 * rate / 10 )) count=$(( ($2 - $1) * rate / 10 ))
  od -An -v -t d2 -j $(( from * 2 )) -N $(( count * 2 )) "$SDL_DISKAUDIOFILE" |
    awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}
title=$(peak -10 0)
sweep=$(peak 0 10)
intro=$(peak 15 35)
music=$(peak 55 75)
echo "peaks: title $title, hyperspace $sweep, wave intro $intro, play $music"
[ "$title" -lt 64 ] || fail "sound on the title screen"
[ "$sweep" -gt 1000 ] || fail "no hyperspace sweep"
[ "$intro" -lt 64 ] || fail "music before play began"
[ "$music" -gt 1000 ] || fail "no music in play"
