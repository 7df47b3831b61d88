#!/usr/bin/env bash
# Starts a real editor program on a private X server and passes when a window
# with the expected caption appears. Usage: window-on-xvfb.sh PROGRAM CAPTION
set -euo pipefail
program=$1
caption=$2

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

(cd "$work" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

for _ in $(seq 200); do
  if line=$(xwininfo -root -tree | grep -F "\"$caption\":"); then
    echo "found: $line"
    exit 0
  fi
  kill -0 "$program_pid" 2>/dev/null || { echo "$program exited early"; cat "$work/program.log"; exit 1; }
  sleep 0.1
done
echo "no window captioned \"$caption\" appeared"
cat "$work/program.log"
exit 1
