#!/usr/bin/env bash
# Runs a test's command the way the test programs run (support/guard.h): with a runtime folder of
# its own and no D-Bus, so nothing reaches the desktop it was started from; with --display, also
# in a virtual X server of its own (1280 x 1024, 24 bits). Xvfb picks a free display itself and
# names it (-displayfd), so tests started at the same moment never take the same one, as the
# guesses of xvfb-run -a can. A command that dies of a signal is named so.
# Usage: isolated.sh [--display] command [argument...]
set -u
display=false
if [ "${1:-}" = --display ]; then
  display=true
  shift
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/magpie-runtime-XXXXXX") || exit 1
xvfb=
finish() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2> /dev/null
    wait "$xvfb" 2> /dev/null
  fi
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
# "disabled:" is an address libdbus refuses at once, where an unset one makes it launch a bus.
export XDG_RUNTIME_DIR=$scratch DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY

if $display; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$scratch/display" 2> "$scratch/xvfb.log" &
  xvfb=$!
  # A hang guard, not a speed check: Xvfb names its display once it takes connections.
  for _ in $(seq 1200); do
    grep -q '^[0-9][0-9]*$' "$scratch/display" 2> /dev/null && break
    if ! kill -0 "$xvfb" 2> /dev/null; then
      echo "*** Xvfb did not start:"
      cat "$scratch/xvfb.log"
      exit 1
    fi
    sleep 0.1
  done
  grep -q '^[0-9][0-9]*$' "$scratch/display" || { echo "*** Xvfb named no display in 120 s"; exit 1; }
  export DISPLAY=:$(cat "$scratch/display")
fi

"$@"
status=$?
if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
  echo "*** $(basename "$1") was killed by SIG$(kill -l "$status")"
fi
exit "$status"
