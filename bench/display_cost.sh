#!/usr/bin/env bash
# What the game costs on a real display, next to the least an SDL program can cost: builds a
# trivial program (one opaque full-window texture every 1/60 s), then runs it and the game in
# turn under a fresh Xvfb at 1280x1024, each with its default renderer, and prints the medians.
# Per run: time until anything but black shows, presented frames and CPU over 5 s (the game in
# its title and in play; the X server's share beside it), peak memory (VmHWM); then the smoke
# run's time, in the X server and headless (SDL's dummy video driver, as the tests run it), against
# a bare zcat of the remastered pack and against the trivial program showing one frame and exiting. CPU figures follow the machine's load,
# which is printed with the table: measure on a quiet machine.
# Several games (say, before and after a change) are measured in the same interleaved runs.
# Usage: bench/display_cost.sh [path/to/void-magpie ...]   (default: build/void-magpie)
#        RUNS=n for other than five runs; KEEP=1 keeps the raw samples.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build/void-magpie"
games=()
for game in "$@"; do games+=("$(realpath "$game")"); done
runs=${RUNS:-5}
work=$(mktemp -d)
server=
program=
cleanup() {
  [ -n "$program" ] && kill -KILL "$program" 2>/dev/null
  [ -n "$server" ] && kill -TERM "$server" 2>/dev/null
  if [ -n "${KEEP:-}" ]; then echo "samples kept in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

c++ -O2 -o "$work/opaque-window" "$here/display/opaque_window.cpp" $(pkg-config --cflags --libs sdl2)
cc -O2 -shared -fPIC -o "$work/present-count.so" "$here/display/present_count.c" -ldl
cc -O2 -o "$work/first-frame" "$here/display/first_frame.c" -lX11

ticks=$(getconf CLK_TCK)
# CPU time of a process so far, in milliseconds (user + system).
cpu() { awk -v t="$ticks" '{ sub(/^.*\) /, ""); print ($12 + $13) * 1000 / t }' "/proc/$1/stat"; }
frames() { od -An -tu8 "$work/presents" | tr -d ' '; }
alive() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }

startServer() {
  local number
  for number in $(seq 90 130); do [ -e "/tmp/.X11-unix/X$number" ] || break; done
  export DISPLAY=:$number
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -br -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.05; done
  echo "Xvfb did not start" >&2
  exit 1
}

stopServer() {
  kill -TERM "$server"
  wait "$server" 2>/dev/null || true
  server=
}

# Five seconds of the running program: its CPU % of one core, frames, CPU ms per frame, server CPU %.
window() {
  local p0 s0 f0 p1 s1 f1
  p0=$(cpu "$program"); s0=$(cpu "$server"); f0=$(frames)
  sleep 5
  p1=$(cpu "$program"); s1=$(cpu "$server"); f1=$(frames)
  awk -v p="$((p1 - p0))" -v s="$((s1 - s0))" -v f="$((f1 - f0))" \
    'BEGIN { printf "%.1f %d %.2f %.1f", p / 50, f, f ? p / f : 0, s / 50 }'
}

# One run of a program: "first-frame title-window play-window peak-MB" on one line.
measure() {
  local kind=$1 shown title play peak home
  shift
  home=$(mktemp -d -p "$work")
  startServer
  # The 256 x 192 middle of the screen: inside a centred 1024 x 768 window.
  read -r program shown < <(env LD_PRELOAD="$work/present-count.so" PRESENT_COUNT_FILE="$work/presents" \
    XDG_DATA_HOME="$home" SDL_AUDIODRIVER=dummy "$work/first-frame" 512 416 256 192 "$@")
  sleep 1.5
  if [ "$kind" = game ]; then
    xdotool search --name '^Void Magpie$' windowfocus --sync >/dev/null 2>&1 || true
    sleep 0.5
  fi
  title=$(window)
  play="- - - -"
  if [ "$kind" = game ]; then
    # NEW GAME, then the hyperspace jump and the wave's introduction before play.
    xdotool key Return
    sleep 6
    play=$(window)
  fi
  peak=$(awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$program/status")
  kill -TERM "$program"
  for _ in $(seq 100); do alive "$program" || break; sleep 0.1; done
  alive "$program" && kill -KILL "$program"
  program=
  stopServer
  echo "$shown $title $play $peak"
}

# Wall-clock milliseconds of one command.
elapsed() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}

# Start-up to exit, five times over per run, each program in turn: the smoke runs in one X server
# and headless, a bare zcat of each remastered pack, and the floor under any smoke run (the
# trivial program showing one frame on the renderer the smoke run uses, then exiting).
startups() {
  local rep i once="env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 $work/opaque-window --once"
  startServer
  for rep in 1 2 3 4 5; do
    for i in "${!games[@]}"; do elapsed env XDG_DATA_HOME="$work" "${games[$i]}" --smoke >>"$work/smoke$i"; done
    elapsed $once >>"$work/once"
  done
  stopServer
  for rep in 1 2 3 4 5; do
    for i in "${!games[@]}"; do
      elapsed env XDG_DATA_HOME="$work" SDL_VIDEODRIVER=dummy "${games[$i]}" --smoke >>"$work/headless$i"
      elapsed env zcat "$(dirname "${games[$i]}")/cartoon.dat.gz" >>"$work/zcat$i"
    done
    elapsed env SDL_VIDEODRIVER=dummy $once >>"$work/once-headless"
  done
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  measure trivial "$work/opaque-window" >>"$work/trivial"
  for i in "${!games[@]}"; do measure game "${games[$i]}" >>"$work/game$i"; done
  startups
  echo "run $run of $runs done" >&2
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Median of column n of a file of runs ("-" when the column holds none).
median() {
  awk -v n="$2" '$n != "-" { print $n }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (!NR) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

row() {
  local label=$1 column=$2 i
  printf '| %-36s |' "$label"
  for i in "${!games[@]}"; do printf ' %9s |' "$(median "$work/game$i" "$column")"; done
  printf ' %9s |\n' "$(median "$work/trivial" "$column")"
}
echo
echo "Medians of $runs interleaved runs, Xvfb 1280x1024, default renderers"
for i in "${!games[@]}"; do echo "game $((i + 1)): ${games[$i]}"; done
printf '| %-36s |' figure
for i in "${!games[@]}"; do printf ' %9s |' "game $((i + 1))"; done
printf ' %9s |\n' trivial
printf '|%s|' "$(printf -- '-%.0s' $(seq 38))"
for _ in "${games[@]}" trivial; do printf '%s|' "$(printf -- '-%.0s' $(seq 11))"; done
echo
row "first frame on screen (ms)" 1
row "title: CPU (% of a core)" 2
row "title: frames presented in 5 s" 3
row "title: CPU per frame (ms)" 4
row "title: X server CPU (% of a core)" 5
row "play: CPU (% of a core)" 6
row "play: frames presented in 5 s" 7
row "play: CPU per frame (ms)" 8
row "play: X server CPU (% of a core)" 9
row "peak memory, VmHWM (MB)" 10
# Median of the ratios of two files' samples taken side by side: this machine's speed drifts
# between runs, which paired samples cancel.
pairedRatio() {
  paste "$1" "$2" | awk '{ printf "%.3f\n", $1 / $2 }' > "$work/ratios"
  median "$work/ratios" 1
}
for i in "${!games[@]}"; do
  echo "game $((i + 1)) smoke run: $(median "$work/smoke$i" 1) ms in Xvfb, $(median "$work/headless$i" 1) ms headless;" \
    "zcat of its remastered pack: $(median "$work/zcat$i" 1) ms;" \
    "headless smoke run / zcat, taken side by side: $(pairedRatio "$work/headless$i" "$work/zcat$i")"
done
echo "trivial program, one frame on the software renderer, start to exit: $(median "$work/once" 1) ms in Xvfb," \
  "$(median "$work/once-headless" 1) ms headless"
