#!/usr/bin/env bash
# Builds the game, its packs and its .deb twice, from copies of the sources in two unrelated folders,
# each with its own build folder, and compares what they make byte for byte: neither folder may reach
# the binary, its debug information or build id, the packs or the package. Usage: reproducible.sh
# SOURCE-FOLDER
set -u
source=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1765756800}
made=(void-magpie void-magpie.dat cartoon.dat.gz demo.vmr)
builds=()
for copy in one/void-magpie elsewhere/a-longer-name/src; do
  mkdir -p "$root/$copy"
  cp -R "$source/CMakeLists.txt" "$source/src" "$source/dist" "$source/tools" "$source/art" "$source/cmake" \
        "$source/NEWS" "$source"/LICENSE* "$root/$copy/"
  build=$root/$copy-build
  cmake -S "$root/$copy" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release > "$root/configure.txt" 2>&1 ||
    { cat "$root/configure.txt"; echo "FAIL: configure in $copy"; exit 1; }
  cmake --build "$build" -j 2 > "$root/build.txt" 2>&1 || { tail -20 "$root/build.txt"; echo "FAIL: build in $copy"; exit 1; }
  (cd "$build" && cpack -G DEB > "$root/cpack.txt" 2>&1) || { tail -20 "$root/cpack.txt"; echo "FAIL: cpack in $copy"; exit 1; }
  builds+=("$build")
done
debs=("${builds[0]}"/*.deb)
failed=0
for file in "${made[@]}" "$(basename "${debs[0]}")"; do
  if ! cmp "${builds[0]}/$file" "${builds[1]}/$file"; then
    failed=1
    case $file in
      *.deb) diff <(dpkg-deb -c "${builds[0]}/$file") <(dpkg-deb -c "${builds[1]}/$file") | head -20 ;;
      void-magpie) for build in "${builds[@]}"; do readelf -n "$build/void-magpie" | grep "Build ID"; done ;;
    esac
  fi
done
[ $failed = 0 ] || { echo "FAIL: the two builds differ"; exit 1; }
echo "identical: ${made[*]} $(basename "${debs[0]}"), $(readelf -n "${builds[0]}/void-magpie" | grep "Build ID" | tr -s ' ')"
