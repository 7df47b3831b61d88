#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program under a real window manager (openbox) on the
# X server that DISPLAY names (a private Xvfb: run through scripts/with-xvfb)
# and passes when the window, frame and title bar included, has the outer
# size asked for and stands in the middle of the screen.
# Usage: centred-under-a-window-manager.sh PROGRAM CAPTION WIDTH HEIGHT
set -euo pipefail
program=$1 caption=$2 width=$3 height=$4
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: run this through scripts/with-xvfb"; exit 1; }

work=$(mktemp -d)
wm_pid="" program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null || true; exit 1; }

# openbox with its own settings (none), and no session manager to talk to.
HOME=$work XDG_CONFIG_HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

(cd "$work" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

read -r screen_width screen_height < <(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}')
# The outer rectangle of the window: where its inside is, widened by the
# frame that the window manager says it has put around it.
outer() {
  local id=$1 x y w h extents left right top bottom
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

want_x=$(((screen_width - width) / 2)) want_y=$(((screen_height - height) / 2))
last="none"
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || fail "$program exited early"
  id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) || true
  if [ -n "$id" ] && last=$(outer "$id"); then
    read -r x y w h <<<"$last"
    # Centred to the pixel, but for an odd pixel left over on either axis.
    if [ "$w" -eq "$width" ] && [ "$h" -eq "$height" ] &&
       [ $((x - want_x)) -ge -1 ] && [ $((x - want_x)) -le 1 ] &&
       [ $((y - want_y)) -ge -1 ] && [ $((y - want_y)) -le 1 ]; then
      echo "outer window at $x,$y, ${w}x${h}, on a ${screen_width}x${screen_height} screen"
      exit 0
    fi
  fi
  sleep 0.1
done
fail "outer window (x y width height) is $last; wanted $want_x $want_y $width $height on a ${screen_width}x${screen_height} screen"
