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
end() { [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"; echo "$*"; exit 1; }
fail() { end "$@"; }
pid=
. "$(dirname "$0")/wine_game.sh"
# The close must come once the title is drawn: one that comes while the packs are still read ends
# the start-up with nothing changed and so nothing saved.
startWineGame "$zip" "$work" --mute
closeWineGame
rm -rf "$work"
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ -f "$saved" ] || { echo "arcade.txt was not saved in $saved"; exit 1; }
echo "window opened, closed with status 0, arcade.txt saved for $user"
