#!/usr/bin/env bash
# The Windows zip as a player gets it: at most 2.5 MB, with its licences; unpacked into a folder
# whose name is not ASCII, its smoke mode passes under Wine in both arts and writes captures
# identical to the native build's.
# Usage (with WINEPREFIX and MAGPIE_WINE set): zip.sh void-magpie-<version>-windows-x64.zip native/void-magpie
set -u
zip=$1
native=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

size=$(stat -c %s "$zip")
[ "$size" -le 2621440 ] || fail "the zip is $size bytes, over 2.5 MB"
folder="$work/Ünïcødé 游戏"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder" || fail "cannot unzip $zip"
game=$(ls -d "$folder"/*/void-magpie.exe)
for file in void-magpie.dat cartoon.dat.gz void-magpie-icon.bmp README.txt LICENSE.txt LICENSE-ART.txt \
            LICENSE-DEJAVU.txt LICENSE-SDL2.txt LICENSE-ZLIB.txt LICENSE-MINGW-W64.txt LICENSE-GCC-RUNTIME.txt; do
  [ -s "$(dirname "$game")/$file" ] || fail "the zip has no $file"
done

mkdir "$work/native" "$folder/captures"
for art in "" --classic-art; do
  name=r${art:+c}
  SDL_VIDEODRIVER=dummy "$native" --smoke "$work/native/$name" $art > /dev/null || fail "the native smoke run failed"
  # From the game's own folder, as Explorer would start it; the captures go to the non-ASCII folder.
  verdict=$(cd "$(dirname "$game")" && SDL_VIDEODRIVER=dummy "$MAGPIE_WINE" void-magpie.exe --smoke "$folder/captures/$name" $art)
  status=$?
  [ "$status" -eq 0 ] || fail "the Windows smoke run $art ended with status $status: $verdict"
  case "$verdict" in Rendered*) ;; *) fail "no verdict on the console, only: $verdict" ;; esac
done
count=0
for capture in "$work/native"/*.bmp; do
  cmp -s "$capture" "$folder/captures/$(basename "$capture")" || fail "$(basename "$capture") differs from the native build's"
  count=$((count + 1))
done
[ "$count" -ge 4 ] || fail "only $count captures to compare"
echo "$count captures identical to the native build's; zip of $size bytes"
