#!/usr/bin/env bash
# Builds the game twice from copies of the sources in two unrelated folders, each with its own build
# folder, and compares the executables byte for byte: neither folder may reach the binary, its
# debug information or its build id. Usage: reproducible.sh SOURCE-FOLDER
set -u
source=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1765756800}
games=()
for copy in one/void-magpie elsewhere/a-longer-name/src; do
  mkdir -p "$root/$copy"
  # The game and its install rules only: without tools/ no packs are made, which the game's
  # executable does not need.
  cp -R "$source/CMakeLists.txt" "$source/src" "$source/dist" "$source/NEWS" "$source/README.md" \
        "$source"/LICENSE* "$root/$copy/"
  cmake -S "$root/$copy" -B "$root/$copy-build" -DBUILD_TESTING=OFF > "$root/configure.txt" 2>&1 ||
    { cat "$root/configure.txt"; echo "FAIL: configure in $copy"; exit 1; }
  cmake --build "$root/$copy-build" --target void-magpie -j 2 > "$root/build.txt" 2>&1 ||
    { tail -20 "$root/build.txt"; echo "FAIL: build in $copy"; exit 1; }
  games+=("$root/$copy-build/void-magpie")
done
if ! cmp "${games[0]}" "${games[1]}"; then
  for game in "${games[@]}"; do readelf -n "$game" | grep "Build ID"; done
  echo "FAIL: the two builds differ"
  exit 1
fi
echo "identical: $(readelf -n "${games[0]}" | grep "Build ID" | tr -s ' ')"
