#!/usr/bin/env bash
# The zipped game in a real window under Wine, in a virtual X server (support/isolated.sh): the
# window opens, Windows' own close request (WM_CLOSE, as taskkill without /f sends) ends it with
# status 0, and arcade.txt is saved in
# %APPDATA% of a user whose name is not ASCII.
# Usage (with WINEPREFIX and MAGPIE_WINE set): window.sh void-magpie-<version>-windows-x64.zip user
set -u
zip=$1
user=$2
work=$(mktemp -d)
saved="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Void Magpie/Void Magpie/arcade.txt"
rm -f "$saved"
unzip -q "$zip" -d "$work"
game=$(ls -d "$work"/*/void-magpie.exe)
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
# A Wine server left running by an earlier program serves windows on the display it started with, or
# none; the game's must start its own, on this virtual display.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wineserver" -k 2> /dev/null
"$wineserver" -w 2> /dev/null
"$MAGPIE_WINE" "$game" --mute &
pid=$!
end() { kill -KILL "$pid" 2>/dev/null; rm -rf "$work"; echo "$*"; exit 1; }
# Hang guards, not speed checks: Wine's first window on a busy machine can take a while.
window=$(timeout 180 xdotool search --sync --name '^Void Magpie$' | head -n 1)
[ -n "$window" ] || end "no window titled Void Magpie appeared"
# The close must come once the title is drawn: one that comes while the packs are still read ends
# the start-up with nothing changed and so nothing saved.
drawn() { [ "$(import -window "$window" -format '%[fx:standard_deviation>0.02]' info: 2>/dev/null)" = 1 ]; }
for _ in $(seq 600); do
  drawn && break
  sleep 0.1
done
drawn || end "the window stayed blank"
"$MAGPIE_WINE" taskkill /im void-magpie.exe > /dev/null 2>&1 || end "taskkill could not ask the game to close"
# A hang guard, not a speed check.
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && end "the game did not end after WM_CLOSE"
wait "$pid"
status=$?
rm -rf "$work"
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ -f "$saved" ] || { echo "arcade.txt was not saved in $saved"; exit 1; }
echo "window opened, closed with status 0, arcade.txt saved for $user"
