#!/usr/bin/env bash
# package_test.sh <source> <work folder> <version> <desktop id>
# Builds quorvel_<version>_amd64.deb from <source> as a packager does, then
# checks its file list, its control data, and a copy unpacked into a
# throw-away root: the menu entry there names a program and an icon that the
# package really installs.
set -euo pipefail
source_dir=$1
work=$2
version=$3
desktop_id=$4

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

build=$work/build
mkdir -p "$build"
echo "== Release build of the program alone"
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$build" -j 2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
echo "== cpack -G DEB"
rm -f "$build"/quorvel_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }

deb=$build/quorvel_${version}_amd64.deb
[ -f "$deb" ] || { echo "no $deb; made: $(ls "$build"/*.deb 2>/dev/null)"; exit 1; }
echo "made $(basename "$deb"), $(stat -c %s "$deb") bytes"

echo "== file list"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
sizes=(16 22 24 32 48 64 128 256)
expected=(
  ./usr/bin/quorvel
  "./usr/share/applications/$desktop_id.desktop"
  "./usr/share/metainfo/$desktop_id.metainfo.xml"
  ./usr/share/icons/hicolor/scalable/apps/quorvel.svg
)
for n in "${sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${n}x${n}/apps/quorvel.png"); done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/files"; then fail "the package holds other files than these"; fi

echo "== control data"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  # Computed from the program's libraries, so each comes with a version.
  pattern=${lib//+/\\+}
  grep -Eq "(^|, )$pattern(:any)? \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks '$lib (>= ...)'"
done
for lib in libgtest-dev libgmock-dev libbenchmark1debian libqt6test6; do
  grep -q "$lib" <<<"$depends" && fail "Depends names the test-only $lib"
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

echo "== unpacked into a throw-away root"
root=$work/root
rm -rf "$root"
dpkg -x "$deb" "$root"
program=$root/usr/bin/quorvel
[ -x "$program" ] || fail "usr/bin/quorvel is not executable"
readelf -d "$program" | grep -q 'NEEDED.*libQt6Widgets\.so\.6' || fail "quorvel does not load Qt Widgets"
readelf -S "$program" | grep -q '\.debug_info' && fail "quorvel is not stripped"
entry=$root/usr/share/applications/$desktop_id.desktop
desktop-file-validate "$entry" | grep -E 'error|warning' && fail "the installed menu entry is not valid"
exec_key=$(sed -n 's/^Exec=//p' "$entry")
icon_key=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/${exec_key%% *}" ] || fail "Exec=$exec_key is not the installed program"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_key.svg" ] || fail "Icon=$icon_key has no SVG"
for n in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${n}x${n}/apps/$icon_key.png
  # Width and height are the two big-endian words after the PNG signature and
  # the IHDR header.
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "${n}x${n}" ] || fail "$icon_key.png in ${n}x${n} is $size"
done
grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" \
  "$root/usr/share/metainfo/$desktop_id.metainfo.xml" || fail "the AppStream data names another menu entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$desktop_id.metainfo.xml" >/dev/null ||
  fail "the installed AppStream data is not valid"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
