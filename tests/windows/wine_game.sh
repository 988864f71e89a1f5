# The zipped game in a real window under Wine, for the scripts that drive it; sourced. Each caller
# gives a fail function that reports and exits.

# Unzips ZIP into WORK and starts the game under Wine with the further arguments, its output going
# to GAME_LOG when set; returns once its window shows something. Sets pid and window.
startWineGame() {
  local zip=$1 work=$2
  shift 2
  unzip -q "$zip" -d "$work"
  local game
  game=$(ls -d "$work"/*/void-magpie.exe)
  unset SDL_VIDEODRIVER SDL_AUDIODRIVER
  # A Wine server left running by an earlier program serves windows on the display it started with,
  # or none; the game's must start its own, on this virtual display.
  local wineserver
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  "$wineserver" -k 2> /dev/null
  "$wineserver" -w 2> /dev/null
  "$MAGPIE_WINE" "$game" "$@" > "${GAME_LOG:-/dev/stdout}" 2>&1 &
  pid=$!
  # Hang guards, not speed checks: Wine's first window on a busy machine can take a while.
  window=$(timeout 180 xdotool search --sync --name '^Void Magpie$' | head -n 1)
  [ -n "$window" ] || fail "no window titled Void Magpie appeared"
  local _
  for _ in $(seq 600); do
    wineWindowDrawn && return 0
    sleep 0.1
  done
  fail "the window stayed blank"
}

wineWindowDrawn() {
  [ "$(import -window "$window" -format '%[fx:standard_deviation>0.02]' info: 2> /dev/null)" = 1 ]
}

# Asks the game to close as Windows' own close request does (WM_CLOSE, as taskkill without /f
# sends) and waits for it to end; sets status to its exit status and clears pid.
closeWineGame() {
  "$MAGPIE_WINE" taskkill /im void-magpie.exe > /dev/null 2>&1 || fail "taskkill could not ask the game to close"
  local _
  for _ in $(seq 300); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2> /dev/null && fail "the game did not end after WM_CLOSE"
  wait "$pid"
  status=$?
  pid=
}
