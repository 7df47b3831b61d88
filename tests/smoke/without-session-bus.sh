#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program on the X server that DISPLAY names (a private
# Xvfb: run through scripts/with-xvfb) where the session has no bus: no
# DBUS_SESSION_BUS_ADDRESS, and XDG_RUNTIME_DIR unset or naming a runtime
# folder with no bus in it. Passes when, once the window has shown and the
# program has quit by its own key, nothing it started is still running and
# it left no file in its home, temporary or runtime folder. With a session
# bus (an address, or a socket in the runtime folder) the program still
# connects to it: screen readers reach programs through it.
# Usage: without-session-bus.sh PROGRAM CAPTION QUIT-KEY
set -uo pipefail
program=$1 caption=$2 quit_key=$3
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: run this through scripts/with-xvfb"; exit 1; }

work=$(mktemp -d)
bus_pid=""
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  # Whatever carries this run's mark and still runs was left by the program.
  for pid in $(marked); do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
# Every process the program starts inherits its environment, and this mark.
mark="EDITORS_SESSION_TEST=$$-$RANDOM"
marked() { grep -lsa -- "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true; }

status=0
fail() { echo "FAIL ($case): $*"; status=1; }

# Runs the program with the environment given, waits for its window, calls
# $during with its pid, quits it with its key and waits for it to end.
run() {
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$work/home" TMPDIR="$work/tmp" "$mark" \
    QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/out" 2>&1 &
  local pid=$! window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { fail "the program exited early: $(cat "$work/out")"; return; }
    sleep 0.1
  done
  [ -n "$window" ] || { fail "no window captioned \"$caption\""; kill "$pid"; wait "$pid"; return; }
  $during "$pid"
  xdotool windowfocus --sync "$window" key "$quit_key"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "it did not quit with $quit_key"; kill "$pid"; fi
  wait "$pid"
  [ -s "$work/out" ] && fail "it said: $(cat "$work/out")"
}

fresh() {
  rm -rf "$work/home" "$work/tmp" "$work/runtime"
  mkdir -m 0700 "$work/home" "$work/tmp" "$work/runtime"
}

nothing_left() {
  local left
  left=$(find "$work/home" "$work/tmp" "$work/runtime" -mindepth 1 ! -name bus 2>/dev/null)
  [ -z "$left" ] || fail "left behind: $left"
  sleep 0.5  # a launched bus forks away as the program ends
  local running
  running=$(marked)
  [ -z "$running" ] || fail "still running: $(for pid in $running; do tr '\0' ' ' </proc/"$pid"/cmdline; echo; done)"
}

none() { :; }
for case in "XDG_RUNTIME_DIR unset" "a runtime folder without a bus"; do
  fresh
  during=none
  if [ "$case" = "XDG_RUNTIME_DIR unset" ]; then run; else run XDG_RUNTIME_DIR="$work/runtime"; fi
  nothing_left
  [ "$status" -eq 0 ] && echo "ok: $case"
done

# The program's own connection to the bus at $address.
connected() {
  local names
  names=$(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"')
  for name in $names; do
    if DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      grep -qw "uint32 $1"; then
      return 0
    fi
  done
  fail "the program is not on the session bus"
}
for case in "a bus named by DBUS_SESSION_BUS_ADDRESS" "a bus in the runtime folder"; do
  fresh
  address="unix:path=$work/runtime/bus"
  dbus-daemon --session --nofork --nopidfile --address="$address" >/dev/null 2>&1 &
  bus_pid=$!
  for _ in $(seq 50); do [ -S "$work/runtime/bus" ] && break; sleep 0.1; done
  during=connected
  if [ "$case" = "a bus in the runtime folder" ]; then run XDG_RUNTIME_DIR="$work/runtime"
  else run DBUS_SESSION_BUS_ADDRESS="$address"; fi
  kill "$bus_pid"; wait "$bus_pid" 2>/dev/null; bus_pid=""
  [ "$status" -eq 0 ] && echo "ok: $case"
done
exit $status
