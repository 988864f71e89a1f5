#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the file list, the one version and release date
# everywhere they show, and the desktop files with the distributions' own validators; moves the tree
# and runs the installed game from an unrelated working folder, where it must find its packs in the
# tree. Then lays out the same build in Debian's games layout and checks where everything goes.
# Usage: install.sh BUILD-FOLDER VERSION SOURCE-FOLDER RELEASE-DATE
set -u
build=$1
version=$2
source=$3
date=$4
id=net.voidmagpie.VoidMagpie
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
# Smoke mode draws off screen with any video driver; the dummy one probes for no display server.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset VOID_MAGPIE_DATA
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files an install makes, with the game in $1 and its data folder in $2.
expected() {
  echo "$1/void-magpie
share/applications/$id.desktop
share/doc/void-magpie/LICENSE
share/doc/void-magpie/LICENSE-ART
share/doc/void-magpie/LICENSE-DEJAVU
share/doc/void-magpie/NEWS
share/doc/void-magpie/README
share/doc/void-magpie/changelog.gz
share/doc/void-magpie/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man6/void-magpie.6.gz
share/metainfo/$id.metainfo.xml
$2/void-magpie/cartoon.dat.gz
$2/void-magpie/demo.vmr
$2/void-magpie/void-magpie-icon.bmp
$2/void-magpie/void-magpie.dat" | LC_ALL=C sort
}
# Fails unless the tree under $1 holds exactly the files expected() lists for $2 and $3.
check_files() {
  local installed
  installed=$(cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [ "$installed" = "$(expected "$2" "$3")" ] ||
    fail "installed files differ: $(diff <(expected "$2" "$3") <(echo "$installed"))"
}

cmake --install "$build" --prefix "$root/usr" > /dev/null || { echo "FAIL: cmake --install"; exit 1; }
check_files "$root/usr" bin share
# Each PNG is the size its folder names.
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [ "$got" = "${size}x${size}" ] || fail "$png is $got"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
# The application id has capitals, which only the pedantic level notes.
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" > "$root/appstream.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$root/appstream.txt")"
grep -v -e '^$' -e '^✔' -e 'cid-contains-uppercase-letter' "$root/appstream.txt" && fail "appstreamcli notes the above"
warnings=$(MANPAGER=cat MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/void-magpie.6.gz" 2>&1 > "$root/man.txt")
[ -z "$warnings" ] || fail "man -l warns: $warnings"

# One version and one release date, read from everything that shows them: the title screen's line
# in all six languages, the manual page, the newest release of the metainfo, NEWS and the changelog.
game="$root/usr/bin/void-magpie"
for line in "RELEASE $version" "VERSION $version" "VERSIÓN $version" "VERSÃO $version" "VERSIONE $version"; do
  grep -qaF "$line" "$game" || fail "the title's line \"$line\" is not in the game"
done
[ "$(grep -aoE '(RELEASE|VERSION|VERSIÓN|VERSÃO|VERSIONE) [0-9][0-9.]*' "$game" | sort -u | wc -l)" -eq 5 ] ||
  fail "the game holds other versions: $(grep -aoE '(RELEASE|VERSION|VERSIÓN|VERSÃO|VERSIONE) [0-9][0-9.]*' "$game" | sort -u)"
grep -q "Void Magpie $version" "$root/man.txt" || fail "the manual page does not name version $version"
zcat "$root/usr/share/man/man6/void-magpie.6.gz" | head -1 | grep -qF "\"$date\"" || fail "the manual page is not dated $date"
grep -m1 "<release " "$root/usr/share/metainfo/$id.metainfo.xml" | grep -qF "version=\"$version\" date=\"$date\"" ||
  fail "the metainfo's newest release is not $version of $date"
[ "$(head -1 "$root/usr/share/doc/void-magpie/NEWS")" = "Void Magpie $version ($date)" ] || fail "NEWS does not begin with $version ($date)"
zcat "$root/usr/share/doc/void-magpie/changelog.gz" | head -1 | grep -qF "void-magpie ($version) " ||
  fail "the changelog does not begin with $version"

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

# The order of the places: the chosen data folder first; a pack under assets/ of the working folder does not win over the tree's,
# and one beside the executable wins over both.
mkdir assets
printf 'XXXX' > assets/void-magpie.dat
"$game" --smoke --classic-art > /dev/null 2>&1 || fail "a damaged pack under assets/ won over the installed one"
printf 'XXXX' > "$root/moved/bin/void-magpie.dat"
errors=$("$game" --smoke --classic-art 2>&1 > /dev/null)
[ "$errors" = "Cannot read Void Magpie resources. $root/moved/bin/void-magpie.dat: damaged at the magic (not a resource pack)." ] ||
  fail "a damaged pack beside the executable was not read first: $errors"
rm "$root/moved/bin/void-magpie.dat"
mkdir "$root/chosen"
printf 'XXXX' > "$root/chosen/void-magpie.dat"
for chosen in "--data-dir=$root/chosen" "VOID_MAGPIE_DATA=$root/chosen"; do
  case "$chosen" in
    --*) errors=$("$game" --smoke --classic-art "$chosen" 2>&1 > /dev/null) ;;
    *) errors=$(env "$chosen" "$game" --smoke --classic-art 2>&1 > /dev/null) ;;
  esac
  case "$errors" in "Cannot read"*) ;; *) fail "$chosen was not read first: $errors" ;; esac
done
cd "$root" || exit 1

# Debian's games layout: a folder configured with it gets the same build's files, so only the
# install rules and the path from the game to its packs are new.
games=$root/games-build
cmake -S "$source" -B "$games" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
  > "$root/games.txt" 2>&1 || fail "configure in the games layout: $(cat "$root/games.txt")"
cp -R "$build"/void-magpie "$build"/void-magpie.dat "$build"/cartoon.dat.gz "$build"/demo.vmr "$build"/void-magpie-icon.bmp "$build"/icons "$games/"
cmake --build "$games" --target compressed-docs > /dev/null &&
  cmake --install "$games" --prefix "$root/games-usr" > /dev/null || fail "install in the games layout"
check_files "$root/games-usr" games share/games
grep -qF '"../share/games/void-magpie/"' "$games/generated/shell/build_info.h" ||
  fail "the game would not find its packs from games/: $(grep DATA_FROM_BIN "$games/generated/shell/build_info.h")"

[ "$failures" -eq 0 ] && echo "installed, validated and ran from $root/elsewhere"
exit $((failures > 0))
