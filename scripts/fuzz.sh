#!/usr/bin/env bash
# A fuzzing campaign: builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz, runs each
# target for the given seconds from its seed corpus, as many at a time as there are cores, at low
# priority, and prints one line per target: executions, executions a second (wall clock and per
# second of CPU, which is what one free core gives), libFuzzer's coverage (cov: edges, ft: features),
# the corpus it grew and what it found.
# Usage: scripts/fuzz.sh [seconds per target, default 3600] [target ...]
# The corpora it grows and anything it finds stay in build-fuzz/campaign/<target>/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(resources cartoon cartoon_content settings options utf8)
build=$top/build-fuzz
fuzz=$top/tests/fuzz
jobs=$(nproc)

CXX=clang++ CC=clang cmake -S "$top" -B "$build" -DMAGPIE_FUZZ=ON -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/%/_fuzz}" > /dev/null

run() {
  local name=$1 out=$build/campaign/$1
  rm -rf "$out"
  mkdir -p "$out/corpus" "$out/found"
  local flags=()
  [ -f "$fuzz/options/$name" ] && read -r -a flags <<< "$(grep -v '^#' "$fuzz/options/$name" | tr '\n' ' ')"
  /usr/bin/time -f '%U %S' -o "$out/cpu" nice -n 10 "$build/tests/${name}_fuzz" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 "${flags[@]}" -dict="$fuzz/dict/$name.dict" \
    -artifact_prefix="$out/found/" "$out/corpus" "$fuzz/corpus/$name" > "$out/log" 2>&1 || true
}

running=0
for name in "${targets[@]}"; do
  run "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

printf '%-16s %10s %8s %10s %6s %6s %8s %s\n' target executions exec/s exec/cpu-s cov ft corpus found
for name in "${targets[@]}"; do
  out=$build/campaign/$name
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/log")
  cpu=$(awk '{print $1 + $2}' "$out/cpu")
  last=$(grep -E '^#[0-9]+' "$out/log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$last")
  corpus=$(sed -n 's/.* corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<< "$last")
  found=$(find "$out/found" -type f | wc -l)
  printf '%-16s %10s %8s %10s %6s %6s %8s %s\n' "$name" "${runs:-?}" "${rate:-?}" \
    "$(awk -v r="${runs:-0}" -v c="$cpu" 'BEGIN { if (c > 0) printf "%d", r / c; else print "?" }')" \
    "${cov:-?}" "${ft:-?}" "${corpus:-?}" "$found"
done
