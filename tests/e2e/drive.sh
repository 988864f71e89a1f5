# Helpers for driving the real game under a virtual X server with xdotool; sourced by the
# play scripts. Each script gets its own temporary home, so the player's files are never touched.
# Set MAGPIE_SHOTS to a folder to keep a screenshot of every stage.
set -u
home=$(mktemp -d)
prefs="$home/Void Magpie/Void Magpie/arcade.txt"
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$home"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
export XDG_DATA_HOME=$home

fail() {
  echo "$*"
  exit 1
}

# Starts the game with the given arguments and gives its window the keyboard focus.
start() {
  "$game" "$@" &
  pid=$!
  # The renderer may replace the first window the game opens, so wait for one that stays.
  for _ in $(seq 20); do
    window=$(timeout 20 xdotool search --sync --name '^Void Magpie$' | tail -n 1)
    sleep 0.5
    [ -n "$window" ] && xdotool getwindowname "$window" > /dev/null 2>&1 && break
  done
  [ -n "$window" ] || fail "no window titled Void Magpie appeared"
  xdotool mousemove 0 0
  xdotool windowfocus --sync "$window"
  sleep 1
}

# Presses and releases each key in turn, with time for the game to see both.
keys() {
  xdotool key --clearmodifiers --delay 150 "$@"
  sleep 0.3
}

shot() {
  if [ -n "${MAGPIE_SHOTS:-}" ]; then
    import -window root "$MAGPIE_SHOTS/$1.png"
  fi
}

# True when at least count pixels of the given rectangle of the game's 512 x 384 screen
# (x y width height) are near the colour red green blue, whatever the window's scale.
# Usage: showing count red green blue x y width height
showing() {
  local count=$1 red=$2 green=$3 blue=$4 x=$5 y=$6 w=$7 h=$8 width scale
  width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
  scale=$(( width / 512 ))
  import -window "$window" -crop $(( w * scale ))x$(( h * scale ))+$(( x * scale ))+$(( y * scale )) \
    -depth 8 txt:- 2>/dev/null |
    awk -v n="$count" -v r="$red" -v g="$green" -v b="$blue" -F'[(),]' '
      function near(p, q) { return p - q < 24 && q - p < 24 }
      NR > 1 && near($3, r) && near($4, g) && near($5, b) { seen++ }
      END { exit seen < n }'
}

# True once the command given succeeds, tried for up to the given seconds: what the game shows
# after a key comes when the machine gets round to it. A hang guard, not a speed check.
# Usage: eventually seconds command [argument...]
eventually() {
  local until=$(( SECONDS + $1 ))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.2
  done
}

# Negates a command, for eventually.
not() {
  ! "$@"
}

# How a status from wait reads: the signal's name for a program a signal ended.
ended() {
  if [ "$1" -gt 128 ]; then echo "killed by SIG$(kill -l "$1")"; else echo "exit status $1"; fi
}

# Waits for the game to end by itself (a hang guard, not a speed check) and expects status 0.
finished() {
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game is still running 60 s after it was asked to quit"
  wait "$pid"
  local status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the game ended: $(ended "$status")"
}
