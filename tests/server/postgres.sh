#!/bin/sh
# Starts (or stops) a PostgreSQL of its own for the score server's tests: a new cluster in a
# temporary folder, run by an unprivileged user (PostgreSQL refuses root), listening only on a
# unix socket in that folder. The folder's name goes to STATE_FILE; without PostgreSQL installed
# nothing starts and the tests that need it are skipped.
#   postgres.sh start|stop STATE_FILE
set -eu
action=$1
state=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}
case $action in
start)
    rm -f "$state"
    if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
        echo "PostgreSQL is not installed: its tests will be skipped"
        exit 0
    fi
    folder=$(mktemp -d /tmp/magpie-pg.XXXXXX)
    [ "$(id -u)" = 0 ] && chown nobody "$folder"
    as_owner "$bin/initdb" -D "$folder/data" -U magpie -A trust --no-sync >"$folder/initdb.log" 2>&1
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-c listen_addresses= -k $folder -p 5432 -c fsync=off -c max_connections=200" start >/dev/null
    echo "$folder" >"$state"
    ;;
stop)
    [ -f "$state" ] || exit 0
    folder=$(cat "$state")
    as_owner "$bin/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null || true
    rm -rf "$folder" "$state"
    ;;
esac
