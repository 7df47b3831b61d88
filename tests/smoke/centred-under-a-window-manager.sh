#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program under a real window manager (openbox) on the
# X server that DISPLAY names (a private Xvfb: run through scripts/with-xvfb)
# and passes when the window, frame and title bar included, has the outer
# size asked for and stands in the middle of the screen; where it is larger
# than the screen, its left and top edges are on the screen's. With KEY and
# BOX-CAPTION, the key is then pressed and the message box it opens must
# stand in the middle of the screen too, frame and title bar included.
# Usage: centred-under-a-window-manager.sh PROGRAM CAPTION WIDTH HEIGHT [KEY BOX-CAPTION]
# WIDTH and HEIGHT are in the screen's pixels (QT_SCALE_FACTOR=2 doubles them).
set -euo pipefail
program=$1 caption=$2 width=$3 height=$4 key=${5:-} box_caption=${6:-}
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

# Centred, but for a left or top edge that would be off the screen.
centred() { local at=$((($1 - $2) / 2)); echo $((at < 0 ? 0 : at)); }
want_x=$(centred "$screen_width" "$width") want_y=$(centred "$screen_height" "$height")
# Within a pixel of the place wanted, for an odd pixel left over on either
# axis: a pixel of the program's, which QT_SCALE_FACTOR=2 makes two of the
# screen's (and a frame of odd width is then rounded to the program's pixels).
slack=${QT_SCALE_FACTOR:-1}
near() { [ $(($1 - $2)) -ge -"$slack" ] && [ $(($1 - $2)) -le "$slack" ]; }
last="none" window=""
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || fail "$program exited early"
  window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) || true
  if [ -n "$window" ] && last=$(outer "$window"); then
    read -r x y w h <<<"$last"
    if near "$w" "$width" && near "$h" "$height" && near "$x" "$want_x" && near "$y" "$want_y"; then
      echo "outer window at $x,$y, ${w}x${h}, on a ${screen_width}x${screen_height} screen"
      [ -n "$key" ] || exit 0
      break
    fi
  fi
  sleep 0.1
done
near "${w:-0}" "$width" && near "${h:-0}" "$height" && near "${x:-0}" "$want_x" && near "${y:-0}" "$want_y" ||
  fail "outer window (x y width height) is $last; wanted $want_x $want_y $width $height on a ${screen_width}x${screen_height} screen"

# The box the key opens: another window of the program's (its caption may
# differ from the main window's in case alone, which xdotool does not tell apart).
xdotool windowfocus --sync "$window" key "$key"
last="none"
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || fail "$program exited early"
  box=$(xdotool search --onlyvisible --name "^$box_caption\$" 2>/dev/null | grep -vx "$window" | head -n 1) || true
  if [ -n "$box" ] && last=$(outer "$box"); then
    read -r x y w h <<<"$last"
    # Its middle within a pixel of the screen's: twice the middle within two.
    if [ $((2 * x + w - screen_width)) -ge -2 ] && [ $((2 * x + w - screen_width)) -le 2 ] &&
       [ $((2 * y + h - screen_height)) -ge -2 ] && [ $((2 * y + h - screen_height)) -le 2 ]; then
      echo "box \"$box_caption\" at $x,$y, ${w}x${h}: centred"
      exit 0
    fi
  fi
  sleep 0.1
done
fail "the box \"$box_caption\" (x y width height) is $last: not centred on a ${screen_width}x${screen_height} screen"
