# Sourced by the cross-build scripts: fetchSource DIR PACKAGE fetches Debian's source package once
# into DIR (kept between runs) and prints the path of its .dsc file. Its archive is the one the
# machine installs from, so when apt has no source lines yet they are the existing Debian binary
# lines with their type changed (as root; otherwise the script says what to do and exits 1).

# A mirror may list a version whose files it does not hold (a security update, say): the older
# versions apt knows are tried in turn, newest first.
downloadSource() {
  local package=$1 version
  apt-get source --download-only -qq "$package" > /dev/null 2>&1 && return 0
  for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -urV); do
    apt-get source --download-only -qq "$package=$version" > /dev/null 2>&1 && return 0
  done
  return 1
}

# One fetch at a time in a folder: the cross builds fetch theirs side by side, and two downloads of
# one package, or two changes to apt's lists, would spoil each other.
fetchSource() {
  local dir=$1 package=$2
  mkdir -p "$dir"
  (
  flock 8
  if ! ls "$dir/${package}"_*.dsc > /dev/null 2>&1; then
    if ! (cd "$dir" && downloadSource "$package"); then
      if [ "$(id -u)" -ne 0 ]; then
        echo "apt has no source lines for Debian; add deb-src lines for your archive, run apt-get update, then" >&2
        echo "run this again" >&2
        exit 1
      fi
      # deb822 files, then one-line lists.
      local list=/etc/apt/sources.list.d/void-magpie-sources file
      for file in /etc/apt/sources.list.d/*.sources; do
        [ "$file" = "$list.sources" ] || awk 'BEGIN { RS = ""; ORS = "\n\n" }
          /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*\/debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
      done > "$list.sources"
      for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$file" ] && [ "$file" != "$list.list" ]; then sed -n 's|^deb \(.*/debian.*\)|deb-src \1|p' "$file"; fi
      done > "$list.list"
      for file in "$list.sources" "$list.list"; do
        [ -s "$file" ] || rm "$file"
      done
      apt-get update -qq >&2
      (cd "$dir" && downloadSource "$package")
    fi
  fi
  ) 8> "$dir/.fetching" || return 1
  ls "$dir/${package}"_*.dsc | sort -V | tail -n 1
}

# sourceVersion DSC prints the Debian version of a source package from its .dsc path.
sourceVersion() {
  local name
  name=$(basename "$1" .dsc)
  echo "${name#*_}"
}
