#!/usr/bin/env bash
# Start-up cost of Quorvel next to a bare Qt window of the same size: time from
# process start to the first window being mapped on the X server, and peak
# resident memory, each the median of several runs on a private Xvfb. Beside
# them: the time until something is first drawn into that window (a program
# can map its window long before it paints it) and the CPU time used.
#
#   bench/startup/measure.sh [quorvel] [bare_window] [first_map]
#
# RUNS (default 7) and LINGER_MS (default 500) may be set in the environment.
# The bare window stays up LINGER_MS after it was mapped. Quorvel stays up
# until the splash has given way to the WELCOME window and LINGER_MS after
# WELCOME was first drawn: its peak RSS is the peak at WELCOME, covering the
# splash and everything built before WELCOME's message loop settles, and its
# CPU time runs to that moment too (the splash's three seconds are idle).
# Set WELCOME_TITLE empty to end Quorvel LINGER_MS after its first window
# instead, as the bare window.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
quorvel=${1:-$root/build/src/shell/quorvel}
bare=${2:-$root/build/bench/startup/bare_window}
watcher=${3:-$(dirname "$bare")/first_map}
runs=${RUNS:-7}
linger_ms=${LINGER_MS:-500}
welcome_title=${WELCOME_TITLE-WELCOME}

for program in "$quorvel" "$bare"; do
  [[ -x $program ]] || { echo "not an executable: $program" >&2; exit 1; }
done
for tool in Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Without a built watcher, build one from the source beside this script.
if [[ ! -x $watcher ]]; then
  watcher=$work/first_map
  "${CXX:-c++}" -std=c++20 -O2 -o "$watcher" "$root/bench/startup/first_map.cpp" -lX11
fi

# Xvfb picks a free display itself and writes its number to the given fd.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb

# One run of one program: appends "<map ms> <peak kB> <cpu ms> <drawn ms>
# <welcome ms>" to its results; further arguments go to the watcher. CPU time (all threads, up to the moment the program is ended)
# barely depends on how busy the machine is, so it backs up the wall-clock
# figures on a loaded machine.
measure() {
  local name=$1 program=$2 out
  shift 2
  out=$("$watcher" --linger-ms "$linger_ms" "$@" -- \
        /usr/bin/time -v -o "$work/time.txt" "$program" 2>>"$work/$name.stderr") ||
    { echo "run of $name failed:" >&2; tail -n 5 "$work/$name.stderr" >&2; exit 1; }
  local ms drawn size rss cpu welcome
  read -r ms drawn size _ cpu welcome <<<"$out"
  rss=$(awk -F': *' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  [[ -n $ms && -n $rss ]] || { echo "run of $name failed" >&2; exit 1; }
  if [[ $# -gt 0 && $welcome == -1* ]]; then
    echo "run of $name: no $welcome_title window was drawn" >&2
    exit 1
  fi
  echo "$ms $rss $cpu $drawn $welcome" >>"$work/$name.results"
  printf '  %-8s mapped %8.2f ms  drawn %8.2f ms  %6d kB  cpu %7.2f ms  window %s%s\n' \
    "$name" "$ms" "$drawn" "$rss" "$cpu" "$size" \
    "$([[ $# -gt 0 ]] && printf '  %s drawn %.2f ms' "$welcome_title" "$welcome")"
}

median() {  # column number, file
  sort -g -k"$1","$1" "$2" | awk -v c="$1" '{v[NR] = $c}
    END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

quorvel_until=()
if [[ -n $welcome_title ]]; then
  quorvel_until=(--until-title "$welcome_title")
  echo "display $DISPLAY, $runs runs each; bare_window up ${linger_ms} ms after its window," \
    "quorvel ${linger_ms} ms after its $welcome_title window was drawn"
else
  echo "display $DISPLAY, $runs runs each, programs up ${linger_ms} ms after their first window"
fi
# A discarded first run of each warms the file cache and the font cache for both.
"$watcher" --linger-ms 0 -- "$bare" >/dev/null 2>&1 || true
"$watcher" --linger-ms 0 -- "$quorvel" >/dev/null 2>&1 || true
# Alternating the programs spreads any drift of the machine over both.
for ((i = 1; i <= runs; i++)); do
  measure bare "$bare"
  measure quorvel "$quorvel" "${quorvel_until[@]}"
done

bare_ms=$(median 1 "$work/bare.results")
bare_rss=$(median 2 "$work/bare.results")
quorvel_ms=$(median 1 "$work/quorvel.results")
quorvel_rss=$(median 2 "$work/quorvel.results")
bare_cpu=$(median 3 "$work/bare.results")
quorvel_cpu=$(median 3 "$work/quorvel.results")
bare_drawn=$(median 4 "$work/bare.results")
quorvel_drawn=$(median 4 "$work/quorvel.results")

echo "medians; drawn is -1 when nothing was drawn within ${linger_ms} ms of the map;"
if [[ -n $welcome_title ]]; then
  echo "quorvel's peak RSS and cpu are at $welcome_title: up to ${linger_ms} ms after it was drawn"
else
  echo "cpu is the program's CPU time up to when it is ended, ${linger_ms} ms after the map"
fi
ratio() { bc -l <<<"$1 / $2"; }
printf '%-12s %14s %14s %14s %12s\n' "" "first mapped" "peak RSS" "first drawn" "cpu"
for name in bare_window quorvel; do
  prefix=${name%_window}
  ms=${prefix}_ms rss=${prefix}_rss drawn=${prefix}_drawn cpu=${prefix}_cpu
  printf '%-12s %11.2f ms %11d kB %11.2f ms %9.2f ms\n' "$name" "${!ms}" "${!rss}" "${!drawn}" "${!cpu}"
done
printf '%-12s %14.2f %14.2f %14.2f %12.2f\n' "ratio" "$(ratio "$quorvel_ms" "$bare_ms")" \
  "$(ratio "$quorvel_rss" "$bare_rss")" "$(ratio "$quorvel_drawn" "$bare_drawn")" \
  "$(ratio "$quorvel_cpu" "$bare_cpu")"
if [[ -n $welcome_title ]]; then
  printf '%-12s %11.2f ms\n' "$welcome_title drawn" "$(median 5 "$work/quorvel.results")"
fi
exit 0
