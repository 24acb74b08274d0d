#!/usr/bin/env bash
# Starts the real program on its own X server: the 217 x 250 splash must show,
# then the "WELCOME" window after about three seconds; a click on "Exit" must
# end the process with status 0.
set -euo pipefail
binary=$1
work=$(mktemp -d)
display=""
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display, and a server that really answers on it: another server may
# take the same number between our look and its start, so try the next one.
start_server() {
  for n in $(seq 80 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # -noreset: the server would otherwise reset when the probe below
    # disconnects, and on a busy machine the program could knock during it.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then display=":$n"; return 0; fi
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    xvfb=""
  done
  return 1
}
start_server || { echo "no X server could be started"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=$display

# No session bus: Qt would otherwise start a D-Bus daemon that outlives us.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
app=$!
start=$(date +%s.%N)

wait_for_window() {  # name, seconds
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"; return 0
    fi
    sleep 0.05
  done
  return 1
}

splash=""
deadline=$((SECONDS + 20))
while [ $SECONDS -lt $deadline ] && [ -z "$splash" ]; do
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    if xwininfo -id "$id" | grep -q 'Width: 217' && xwininfo -id "$id" | grep -q 'Height: 250'; then
      splash=$id
    fi
  done
  [ -z "$splash" ] && sleep 0.05
done
[ -n "$splash" ] || { echo "no 217 x 250 splash window appeared"; cat "$work/app.log"; exit 1; }
echo "splash shown"

welcome=$(wait_for_window '^WELCOME' 20) || { echo "no WELCOME window"; cat "$work/app.log"; exit 1; }
elapsed=$(echo "$(date +%s.%N) - $start" | bc)
echo "WELCOME after ${elapsed}s"
if [ "$(echo "$elapsed < 2.5" | bc)" = 1 ]; then echo "the splash left too early"; exit 1; fi
if xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qx "$splash"; then
  echo "the splash is still shown"; exit 1
fi

# "Exit" sits at Left 48, Top 256, 81 x 25 in the welcome window's client area.
xdotool mousemove --window "$welcome" 88 268 click 1
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app" 2>/dev/null; then echo "the process did not end after Exit"; exit 1; fi
set +e; wait "$app"; status=$?; set -e
app=""
echo "exit status $status"
[ "$status" -eq 0 ]
