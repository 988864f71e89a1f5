#!/usr/bin/env bash
# Full screen and the mouse cursor, played on the real game under a virtual X server with a
# window manager (full screen is a request the window manager carries out). F11 covers the screen
# and F11 again gives the window its size back; --fullscreen starts covering it; the cursor is
# hidden while a game is on screen and shown in the menus and on the pause screen. Full screen is
# remembered in options.txt, and its scaling fills the screen when asked to.
# Run in a virtual X server (support/isolated.sh --display). Usage: screen.sh path/to/void-magpie path/to/cursor_probe
game=$1
probe=$2
. "$(dirname "$0")/drive.sh"

openbox --sm-disable > /dev/null 2>&1 &
wm=$!
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; kill "$wm" 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

screen=$(xdotool getdisplaygeometry | tr ' ' x)

size() {
  xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}'
}

# The window manager answers a full-screen request in its own time (a hang guard, not a speed check).
expect_size() {
  for _ in $(seq 300); do
    [ "$(size)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: window is $(size), expected $1"
}

# The pointer rests over the game, where the game's cursor applies.
expect_cursor() {
  xdotool mousemove --window "$window" 200 150
  local state
  for _ in $(seq 100); do
    sleep 0.3
    state=$("$probe") || fail "cannot read the cursor"
    [ "$state" = "$1" ] && return 0
  done
  fail "$2: cursor $state, expected $1"
}

start --mute
windowed=$(size)
case "$windowed" in
  512x384|1024x768) ;;
  *) fail "unexpected window size $windowed" ;;
esac
expect_cursor shown "title"
keys F11
expect_size "$screen" "after F11"
shot screen-1-full
expect_cursor shown "full-screen title"
keys F11
expect_size "$windowed" "after F11 again"

keys Return
expect_cursor hidden "hyperspace"
keys p
expect_cursor shown "pause"
keys p
expect_cursor hidden "play"
keys F11
expect_size "$screen" "F11 in play"
expect_cursor hidden "full-screen play"
shot screen-2-play
keys F11
expect_size "$windowed" "F11 again in play"
keys Escape
expect_cursor shown "title after the game"
keys Escape
finished

start --mute --fullscreen
expect_size "$screen" "--fullscreen"
keys F11
expect_size "$windowed" "F11 after --fullscreen"
keys Escape
finished
grep -qi full "$prefs" && fail "full screen was written to the preferences: $(cat "$prefs")"

# The picture's place on the screen: width x height + left + top of what is not the black bars.
picture() {
  import -window root -depth 8 png:- 2>/dev/null | convert png:- -bordercolor black -border 1 -trim \
    -format '%wx%h+%[fx:page.x-1]+%[fx:page.y-1]' info:
}

expect_picture() {
  local seen
  for _ in $(seq 300); do
    seen=$(picture)
    [ "$seen" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the picture is $seen, expected $1"
}

# Full screen is remembered from F11 to the next start, which --windowed overrides once. "Fill" gives
# the largest 4:3 picture the screen holds, "sharp" whole steps of it.
options="$(dirname "$prefs")/options.txt"
start --mute
keys F11
expect_size "$screen" "F11 to remember"
keys Escape
finished
grep -qx 'fullscreen 1' "$options" || fail "full screen was not remembered: $(cat "$options")"
start --mute --windowed
expect_size "$windowed" "--windowed"
keys Escape
finished
# Until the player chooses, the remastered art fills and the classic art keeps whole steps.
start --mute
expect_size "$screen" "remembered full screen"
expect_picture 1280x960+0+32 "fill by default with the remastered art"
keys Escape
finished
start --mute --classic-art
expect_picture 1024x768+128+128 "sharp by default with the classic art"
keys Escape
finished
grep -q '^scaling ' "$options" && fail "a scaling nobody chose was written: $(cat "$options")"
echo 'scaling fill' >> "$options"
for art in "" --classic-art; do
  start --mute $art
  expect_size "$screen" "remembered full screen $art"
  expect_picture 1280x960+0+32 "fill $art"
  shot "screen-3-fill$art"
  keys Escape
  finished
done
grep -qx 'fullscreen 1' "$options" || fail "--windowed changed what is remembered: $(cat "$options")"
echo "full screen $screen and back to $windowed, remembered, sharp and filled; cursor hidden in play, shown in menus and pause"
