#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the file list and the desktop files with the
# distributions' own validators, moves the tree and runs the installed game from an unrelated
# working folder, where it must find its packs in the tree. Usage: install.sh BUILD-FOLDER VERSION
set -u
build=$1
version=$2
id=net.voidmagpie.VoidMagpie
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
# Smoke mode draws off screen with any video driver; the dummy one probes for no display server.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$root/usr" > /dev/null || { echo "FAIL: cmake --install"; exit 1; }

expected="bin/void-magpie
share/applications/$id.desktop
share/doc/void-magpie/LICENSE
share/doc/void-magpie/LICENSE-ART
share/doc/void-magpie/LICENSE-DEJAVU
share/doc/void-magpie/NEWS
share/doc/void-magpie/README.md
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man6/void-magpie.6
share/metainfo/$id.metainfo.xml
share/void-magpie/cartoon.dat.gz
share/void-magpie/void-magpie-icon.bmp
share/void-magpie/void-magpie.dat"
installed=$(cd "$root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
  fail "installed files differ: $(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$installed"))"

# Each PNG is the size its folder names.
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [ "$got" = "${size}x${size}" ] || fail "$png is $got"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" > "$root/appstream.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$root/appstream.txt")"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo release is not $version"
warnings=$(MANPAGER=cat MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/void-magpie.6" 2>&1 > "$root/man.txt")
[ -z "$warnings" ] || fail "man -l warns: $warnings"
grep -q "Void Magpie $version" "$root/man.txt" || fail "the manual page does not name version $version"

# A tree that works after a move finds its packs relative to the executable.
mv "$root/usr" "$root/moved"
game="$root/moved/bin/void-magpie"
mkdir "$root/elsewhere"
cd "$root/elsewhere" || exit 1
[ "$("$game" --version)" = "Void Magpie $version" ] || fail "--version: $("$game" --version)"
for art in "" --classic-art; do
  out=$("$game" --smoke $art 2> "$root/errors.txt")
  status=$?
  [ "$status" -eq 0 ] || fail "installed smoke $art: status $status: $(cat "$root/errors.txt")"
  case "$out" in Rendered*) ;; *) fail "installed smoke $art printed: $out" ;; esac
  grep -q "Cannot read" "$root/errors.txt" && fail "installed smoke $art: $(cat "$root/errors.txt")"
done

# The order of the places: a pack under assets/ of the working folder does not win over the tree's,
# and one beside the executable wins over both.
mkdir assets
printf 'XXXX' > assets/void-magpie.dat
"$game" --smoke --classic-art > /dev/null 2>&1 || fail "a damaged pack under assets/ won over the installed one"
printf 'XXXX' > "$root/moved/bin/void-magpie.dat"
errors=$("$game" --smoke --classic-art 2>&1 > /dev/null)
[ "$errors" = "Cannot read Void Magpie resources. $root/moved/bin/void-magpie.dat: damaged at the magic (not a resource pack)." ] ||
  fail "a damaged pack beside the executable was not read first: $errors"

[ "$failures" -eq 0 ] && echo "installed, validated and ran from $root/elsewhere"
exit $((failures > 0))
