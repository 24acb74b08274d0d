#!/usr/bin/env bash
# Runs the soak (tools/soak.cpp) on a built tree and says how it went:
#
#   tools/soak.sh [--minutes N] [--seed S] [--build DIR]
#
# DIR is a build with the tests (build/ by default); in a sanitizer build
# (QUORVEL_SANITIZE=ON) the run has the sanitizer options of scripts/test,
# and any sanitizer report fails it. The exit status is 0 only for a run
# that ended at its time with no inconsistency, crash or report.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

minutes=30
seed=$(( $(date +%s) % 1000000 ))
build=$root/build
usage() {
  echo "usage: tools/soak.sh [--minutes N] [--seed S] [--build DIR]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --minutes) [ $# -ge 2 ] || usage; minutes=$2; shift 2 ;;
    --seed) [ $# -ge 2 ] || usage; seed=$2; shift 2 ;;
    --build) [ $# -ge 2 ] || usage; build=$(cd "$2" && pwd) || exit 2; shift 2 ;;
    *) usage ;;
  esac
done
[[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || usage
[[ $seed =~ ^[0-9]+$ ]] || usage

program=$build/tools/soak
if [ ! -x "$program" ]; then
  echo "soak.sh: $program is missing; build with -DQUORVEL_BUILD_TESTS=ON" >&2
  exit 2
fi

sanitized=no
if grep -q '^QUORVEL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  sanitized=yes
  # As scripts/test runs the tests under the sanitizers.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fi
export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=disabled:

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-soak.XXXXXX")
keep=no
trap '[ $keep = yes ] || rm -rf "$work"' EXIT
log=$work/soak.log
summary=$work/summary.txt

echo "soak: $program, seed $seed, $minutes minutes, sanitizers: $sanitized; log in $log"
# The program stops a stuck action itself after two minutes; this is the
# last resort should the process hang past that.
limit=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 + 300 }')
# Qt's offscreen platform notes every raise() and keyboard grab it cannot
# do; they are left in the log but not shown.
# The run's own files (problems, reports, settings) go into its folder.
TMPDIR=$work timeout --kill-after=30 "$limit" "$program" --minutes "$minutes" --seed "$seed" \
  --summary "$summary" >"$log" 2>&1 &
pid=$!
tail -n +1 -f --pid=$pid "$log" 2>/dev/null | grep --line-buffered '^soak: '
wait $pid
status=$?

echo
echo "== soak summary (build: $build)"
if [ -s "$summary" ]; then
  cat "$summary"
else
  echo "seed: $seed"
  echo "minutes: $minutes (the run did not reach its summary)"
fi

failure=""
if grep -qE '^(==[0-9]+==ERROR: |SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer)|runtime error: ' "$log"; then
  failure="a sanitizer report"
elif grep -q '^soak: .* during action ' "$log"; then
  failure=$(grep -m1 '^soak: .* during action ' "$log" | sed 's/^soak: //')
elif [ $status -eq 124 ] || [ $status -eq 137 ]; then
  failure="the run hung and was stopped after $limit s"
elif [ $status -ne 0 ] && ! grep -q '^inconsistency: at action' "$summary" 2>/dev/null; then
  failure="exit status $status"
fi

if [ -n "$failure" ]; then
  echo "crashes: 1 ($failure)"
  # Where it happened: the report's first lines, or the last of the log.
  if grep -qE '^==[0-9]+==ERROR|runtime error: |SUMMARY: .*Sanitizer' "$log"; then
    grep -m1 -A40 -E '^==[0-9]+==ERROR|runtime error: ' "$log"
  else
    grep -v '^This plugin does not support' "$log" | tail -n 40
  fi
else
  echo "crashes: 0"
fi

if [ $status -ne 0 ] || [ -n "$failure" ]; then
  keep=yes
  echo "the log and the run's files are kept in $work"
  echo "soak: FAILED (seed $seed; replay with tools/soak.sh --seed $seed --minutes $minutes --build $build)"
  exit 1
fi
echo "soak: passed"
exit 0
