#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program on a real Wayland desktop (weston, headless,
# in a runtime folder of its own) and passes when:
# - with XWayland beside it (WAYLAND_DISPLAY and DISPLAY both set, as a
#   Wayland session has them), the window opens on the X display at its
#   outer size (its inside and the frame the desktop says it put around it),
#   and the program prints nothing;
# - a user's own QT_QPA_PLATFORM=wayland still puts it on Wayland;
# - with no X display, it opens its window on Wayland through Qt's Wayland
#   plugin, as the desktop entry's application.
# Usage: wayland-desktop.sh PROGRAM CAPTION WIDTH HEIGHT DESKTOP-FILE-NAME
set -euo pipefail
program=$1 caption=$2 width=$3 height=$4 app_id=$5

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
weston_pid="" program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; for log in "$work"/*.log; do echo "== $log"; cat "$log"; done; exit 1; }
wait_for() {
  local what=$1; shift
  for _ in $(seq 300); do
    "$@" && return 0
    [ -z "$program_pid" ] || kill -0 "$program_pid" 2>/dev/null || fail "$what: $program exited before"
    sleep 0.1
  done
  fail "$what: not within 30 s"
}

# weston's X server is started as the first X program connects; its display
# is the first free one, which weston names in its log.
export XDG_RUNTIME_DIR=$work/runtime
HOME=$work XDG_CONFIG_HOME=$work weston --backend=headless-backend.so --xwayland --socket=wayland-test \
  --width=1024 --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
listening() { grep -q 'xserver listening on display' "$work/weston.log"; }
wait_for "weston's start" listening
x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")

# As a Wayland session starts a program: both displays, the session's type.
run() {
  (cd "$work" && HOME=$work WAYLAND_DISPLAY=wayland-test XDG_SESSION_TYPE=wayland exec env "$@" "$program") \
    >"$work/program.log" 2>&1 &
  program_pid=$!
}
stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# Through XWayland: the window where X places it, and nothing printed.
run DISPLAY="$x_display"
window=""
x_window() { window=$(DISPLAY=$x_display xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_for "a window on the X display" x_window
read -r x y w h < <(DISPLAY=$x_display xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
  /Absolute upper-left Y/ {y=$4} /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}')
# The frame as the desktop tells it (weston draws one and tells none); where
# the window stands is the desktop's choice (weston cascades new windows).
extents=$(DISPLAY=$x_display xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
[ $((w + left + right)) -eq "$width" ] && [ $((h + top + bottom)) -eq "$height" ] ||
  fail "the window is ${w}x${h} inside a frame of $left,$right,$top,$bottom, not ${width}x${height} outside"
stop
[ ! -s "$work/program.log" ] || fail "the program printed something"
echo "through XWayland: ${w}x${h} at $x,$y in a frame of ${extents:-none told}, nothing printed"

# Wayland's own protocol as the program speaks it: its window, its
# application and its caption (libwayland writes the messages it sends).
on_wayland() { grep -q "xdg_toplevel@[0-9]*.set_title(\"$caption\")" "$work/program.log"; }
wayland_app() { grep -q "xdg_toplevel@[0-9]*.set_app_id(\"$app_id\")" "$work/program.log"; }
not_on_x() { ! DISPLAY=$x_display xdotool search --name "^$caption\$" >/dev/null 2>&1; }

# The user's own choice wins, an X display or not.
run DISPLAY="$x_display" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
wait_for "a window on Wayland as the user asked" on_wayland
not_on_x || fail "a window on the X display, though the user asked for Wayland"
stop
echo "QT_QPA_PLATFORM=wayland: on Wayland"

# No X display: Qt's Wayland plugin, nothing printed but the protocol.
run -u DISPLAY WAYLAND_DEBUG=client
wait_for "a window on Wayland" on_wayland
wait_for "the desktop entry as the window's application" wayland_app
stop
others=$(grep -v '^\[ *[0-9.]*\]  *\(->\| \)' "$work/program.log" | grep -v '^\[ *[0-9.]*\] ' || true)
[ -z "$others" ] || fail "the program printed: $others"
echo "without an X display: on Wayland, as $app_id"
