#!/usr/bin/env bash
# Starts the real game under a virtual X server, finds its window by title, checks its size and its
# icon (the 64-pixel magpie: transparent corners, an opaque middle), asks it to quit with SIGTERM
# (which SDL turns into its quit event) and expects status 0.
# Run in a virtual X server (support/isolated.sh --display). Usage: window.sh path/to/void-magpie
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export XDG_DATA_HOME=$home

"$game" --mute &
pid=$!
window=$(timeout 120 xdotool search --sync --name '^Void Magpie$' | head -n 1)
if [ -z "$window" ]; then
  echo "no window titled Void Magpie appeared"
  kill -KILL "$pid" 2>/dev/null
  exit 1
fi
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
case "$size" in
  512x384|1024x768) ;;
  *) echo "unexpected window size $size"; kill -KILL "$pid"; exit 1 ;;
esac

# _NET_WM_ICON is width, height, then one ARGB value per pixel, row by row. The game sets it once
# the packs are loaded, after the window has appeared, from void-magpie-icon.bmp beside the game.
values=
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  values=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | grep '=' | tr -d ' ' | sed 's/^_NET_WM_ICON=//' | tr ',' '\n')
  [ -n "$values" ] && break
  sleep 0.1
done
badIcon() {
  echo "$*"
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; else wait "$pid"; echo "the game ended: status $?"; fi
  exit 1
}
set -- $values
[ "${1:-}" = 64 ] && [ "${2:-}" = 64 ] || badIcon "window icon is ${1:-none} x ${2:-none}, not 64 x 64"
corner=$3
middle=$(echo "$values" | sed -n "$((2 + 32 * 64 + 32 + 1))p")
[ $((corner >> 24)) -eq 0 ] || badIcon "the icon's corner is not transparent: $corner"
[ $((middle >> 24 & 255)) -eq 255 ] || badIcon "the icon's middle is not opaque: $middle"

kill -TERM "$pid"
# A hang guard, not a speed check: a quit request must end the loop.
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not end in 60 s after SIGTERM"
  kill -KILL "$pid"
  exit 1
fi
wait "$pid"
status=$?
if [ "$status" -gt 128 ]; then echo "the game was killed by SIG$(kill -l "$status")"; exit 1; fi
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ -f "$home/Void Magpie/Void Magpie/arcade.txt" ] || { echo "the preferences were not saved on quit"; exit 1; }
echo "window $size, quit with status 0"
