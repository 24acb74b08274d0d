#!/bin/sh
# Builds the libFuzzer targets of the problem-file readers with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, into build-fuzz/ (or $1).
# Not part of the normal build or of CI: run them by hand, e.g.
#   tools/fuzz/build.sh && build-fuzz/csv_fuzz -runs=10000000 tools/fuzz/corpus/csv
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y clang
fi

qt_flags=$(pkg-config --cflags Qt6Core)
qt_libs=$(pkg-config --libs Qt6Core)
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all"
mkdir -p "$out"
sources="$root/src/problem/csv.cpp $root/src/problem/problem.cpp $root/src/problem/problem_file.cpp $root/src/problem/xmcda.cpp"
for target in csv_fuzz xmcda_fuzz; do
  # shellcheck disable=SC2086 # the flags are lists of words
  clang++ $flags $qt_flags -I"$root/src" "$here/$target.cpp" $sources $qt_libs -o "$out/$target"
  echo "built $out/$target"
done
