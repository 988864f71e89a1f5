#!/usr/bin/env bash
# Starts the real game under a virtual X server and reads its window's icon property: the 64-pixel
# magpie must be there, with transparent corners and an opaque middle. Run inside xvfb-run.
# Usage: icon.sh path/to/void-magpie
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export XDG_DATA_HOME=$home

"$game" --mute &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Void Magpie$' | head -n 1)
if [ -z "$window" ]; then
  echo "no window titled Void Magpie appeared"
  kill -KILL "$pid" 2>/dev/null
  exit 1
fi
# _NET_WM_ICON is width, height, then one ARGB value per pixel, row by row. The game sets it once
# the packs are loaded, after the window has appeared.
values=
for _ in $(seq 100); do
  values=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | grep '=' | tr -d ' ' | sed 's/^_NET_WM_ICON=//' | tr ',' '\n')
  [ -n "$values" ] && break
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid"
set -- $values
[ "${1:-}" = 64 ] && [ "${2:-}" = 64 ] || { echo "window icon is ${1:-none} x ${2:-none}, not 64 x 64"; exit 1; }
shift 2
corner=$1
middle=$(echo "$values" | sed -n "$((2 + 32 * 64 + 32 + 1))p")
[ $((corner >> 24)) -eq 0 ] || { echo "the icon's corner is not transparent: $corner"; exit 1; }
[ $((middle >> 24 & 255)) -eq 255 ] || { echo "the icon's middle is not opaque: $middle"; exit 1; }
echo "window icon 64 x 64"
