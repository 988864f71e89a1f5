#!/usr/bin/env bash
# A cross build names a pack builder and a demo recorder that run on the build machine: configures a
# second build that way, with the tools of this build, and checks that it compiles neither tool and
# makes the same packs, icons and demo, byte for byte.
# Usage: host_tools.sh SOURCE-FOLDER BUILD-FOLDER PACKER RECORDER
set -u
source=$1 build=$2 packer=$3 recorder=$4
other=$(mktemp -d)
trap 'rm -rf "$other"' EXIT
cmake -S "$source" -B "$other" -DBUILD_TESTING=OFF -DMAGPIE_PACKER="$packer" -DMAGPIE_DEMO_RECORDER="$recorder" \
      > "$other/configure.txt" 2>&1 || { cat "$other/configure.txt"; echo "FAIL: configure"; exit 1; }
cmake --build "$other" --target packs icons demo > "$other/build.txt" 2>&1 ||
  { tail -20 "$other/build.txt"; echo "FAIL: build"; exit 1; }
if grep -q "magpie-packer\|magpie-demo" "$other/build.txt"; then
  grep "magpie-packer\|magpie-demo" "$other/build.txt" | head -5
  echo "FAIL: a tool was built although one was named"
  exit 1
fi
for file in void-magpie.dat cartoon.dat.gz demo.vmr void-magpie-icon.bmp icons/void-magpie-48.png; do
  cmp "$build/$file" "$other/$file" || { echo "FAIL: $file differs"; exit 1; }
done
echo "same packs, icons and demo from the named tools"
