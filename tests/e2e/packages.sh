#!/usr/bin/env bash
# Makes the .deb and the .tar.gz with cpack, checks the .deb's fields and, where lintian is
# installed, its verdict; unpacks each into a temporary folder and runs the game from there, out of
# an unrelated working folder. Usage: packages.sh BUILD-FOLDER VERSION
set -u
build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset VOID_MAGPIE_DATA
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$build" && cpack -B "$root/out" > "$root/cpack.txt" 2>&1) || { cat "$root/cpack.txt"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$root"/out/void-magpie_"$version"_*.deb 2>/dev/null)
tarball=$root/out/void-magpie-$version-Linux.tar.gz
[ -f "$deb" ] || fail "no .deb for $version: $(ls "$root/out")"
[ -f "$tarball" ] || fail "no .tar.gz for $version: $(ls "$root/out")"

if [ -f "$deb" ]; then
  [ "$(dpkg-deb -f "$deb" Package Version Section | tr '\n' ' ')" = "Package: void-magpie Version: $version Section: games " ] ||
    fail "control fields: $(dpkg-deb -f "$deb")"
  dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the .deb does not depend on SDL 2: $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -f "$deb" Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
  dpkg-deb -x "$deb" "$root/deb"
  zcat "$root/deb/usr/share/doc/void-magpie/changelog.gz" | head -1 | grep -qF "void-magpie ($version) " ||
    fail "the .deb's changelog does not begin with $version"
  # A sanitizer build links its runtime and leaves fortification out, as its own flags ask.
  if command -v lintian > /dev/null && ! grep -q '^MAGPIE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    lintian --pedantic --fail-on error,warning,pedantic "$deb" > "$root/lintian.txt" 2>&1 ||
      fail "lintian: $(cat "$root/lintian.txt")"
  fi
fi
[ -f "$tarball" ] && mkdir "$root/tgz" && tar -xzf "$tarball" -C "$root/tgz"

mkdir "$root/elsewhere"
cd "$root/elsewhere" || exit 1
for game in "$root/deb/usr/games/void-magpie" "$root/tgz/void-magpie-$version-Linux/bin/void-magpie"; do
  [ -x "$game" ] || { fail "$game is missing"; continue; }
  out=$("$game" --smoke 2> "$root/errors.txt")
  [ $? -eq 0 ] && [ "${out#Rendered}" != "$out" ] || fail "$game --smoke: $out $(cat "$root/errors.txt")"
done

[ "$failures" -eq 0 ] && echo "both packages made and run: $(cd "$root/out" && ls -s *.deb *.tar.gz | tr '\n' ' ')"
exit $((failures > 0))
