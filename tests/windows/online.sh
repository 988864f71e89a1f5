#!/usr/bin/env bash
# The Windows game as the score server's client, against the Linux server on 127.0.0.1 with a
# temporary SQLite database, in a real window under Wine in a virtual X server (support/isolated.sh):
# with ONLINE HALL on and --score-server, NEW GAME opens a run on the server (POST /api/runs) and
# takes its seed; a few seconds are played with the keys a player presses, and leaving the game
# sends the run through WinHTTP (PUT /api/runs/{id}); the server plays it again, accepts it and
# lists it on its board.
# Usage (with WINEPREFIX and MAGPIE_WINE set): online.sh void-magpie-<version>-windows-x64.zip user native-build-folder
set -u
zip=$1
user=$2
native=$3
work=$(mktemp -d)
folder="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Void Magpie/Void Magpie"
server=
pid=
# The test user's folder is set aside and given back: the run starts from none of its files.
[ -d "$folder" ] && mv "$folder" "$work/folder"
finish() {
  [ -n "$pid" ] && kill -KILL "$pid" 2> /dev/null
  [ -n "$server" ] && kill "$server" 2> /dev/null
  rm -rf "$folder"
  [ -d "$work/folder" ] && mv "$work/folder" "$folder"
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "$*"
  echo "--- the server's log:"
  cat "$work/server.log"
  exit 1
}

# The server on a port of its own choosing, which it names on its first line.
"$native/void-magpie-server" --listen 127.0.0.1:0 --db "$work/scores.db" > "$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 300); do
  port=$(sed -n 's|^Listening on http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/server.log")
  [ -n "$port" ] && break
  kill -0 "$server" 2> /dev/null || fail "the server did not start"
  sleep 0.1
done
[ -n "$port" ] || fail "the server named no port in 30 s"
api=http://127.0.0.1:$port
# A GET to the server on 127.0.0.1 through bash's own socket, answering the body: this test reaches
# nothing else, so it needs no HTTP client program.
apiGet() {
  exec 3<> "/dev/tcp/127.0.0.1/$port" || return
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$1" >&3
  sed '1,/^\r*$/d' <&3
  exec 3<&-
}

mkdir -p "$folder"
printf 'VMOPTIONS 1\nonline 1\n' > "$folder/options.txt"
. "$(dirname "$0")/wine_game.sh"
GAME_LOG=$work/game.log startWineGame "$zip" "$work" --mute --score-server "$api"
xdotool mousemove 0 0
xdotool windowfocus --sync "$window"
sleep 1
keys() {
  xdotool key --clearmodifiers --delay 150 "$@"
  sleep 0.3
}

# NEW GAME, a few shots once the wave is on, and the game is left: the run ends and is sent.
keys Return
sleep 7
keys space space space space space space
sleep 2
keys Escape

# The game keeps the run it handed to the server in its record of the player's runs.
runs="$folder/online-runs.txt"
id=
for _ in $(seq 600); do
  id=$(awk 'NR == 2 { print $1 }' "$runs" 2> /dev/null)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] || fail "no run was sent in 60 s; the game said: $(cat "$work/game.log")"
state=
for _ in $(seq 600); do
  state=$(apiGet "/api/runs/$id")
  case "$state" in *'"state":"open"'* | '') sleep 0.1 ;; *) break ;; esac
done
case "$state" in *'"state":"accepted"'*) ;; *) fail "run $id was not accepted: $state" ;; esac
board=$(apiGet "/api/board?period=all&limit=10")
case "$board" in *"\"$id\""*) ;; *) fail "run $id is not on the board: $board" ;; esac
# The verdict reaches the game's own record too, as the ONLINE page shows it.
for _ in $(seq 300); do
  grep -q "^$id accepted " "$runs" && break
  sleep 0.1
done
grep -q "^$id accepted " "$runs" || fail "the game did not take the verdict on run $id: $(cat "$runs")"

closeWineGame
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "run $id opened, played and sent by the Windows game, accepted by the server: $state"
