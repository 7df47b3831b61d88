#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program on the X server that DISPLAY names (a private
# Xvfb: run through scripts/with-xvfb) once as a desktop starts it and once
# with Qt's own command-line options, and passes when the options changed
# nothing: the same caption, place, size and class, and the same pixels
# (a mirrored layout or another style would show there).
# Usage: no-command-line-on-xvfb.sh PROGRAM CAPTION [RUNNER...]
# RUNNER runs a Windows program (scripts/windows/wine-run with its prefix and
# DLL folders); WINEPREFIX_TO_CHECK is then that prefix, whose programs are
# ended after each run.
set -euo pipefail
program=$1 caption=$2
shift 2
runner=("$@")
platform=xcb
[ ${#runner[@]} -eq 0 ] || platform=windows
source "$(dirname "$0")/program-test-support.sh"

# Qt's options for every program (Fusion is Qt's own style here, so another
# is asked for), and those it takes on an X11 session, each line tried on
# its own.
cases=(
  "-reverse"
  "-style windows"
  "-qwindowtitle Hacked"
  "-qwindowgeometry 100x100+0+0"
  "-platform offscreen"
  "-title Hacked -geometry 100x100+0+0 -name hacked -display :999"
)

# Runs the program with the arguments given and writes what its window shows
# to $work/$label.*: the caption, class, place and size, and its pixels once
# they stop changing.
look() {
  local label=$1; shift
  (cd "$work" && XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=$platform exec "${runner[@]}" "$program" "$@") \
    >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for_window "$caption" "$program${*:+ $*}"
  local _
  { xprop -id "$window" WM_NAME WM_CLASS
    xwininfo -id "$window" | grep -E 'Absolute upper-left|^  Width|^  Height'; } >"$work/$label.window"
  local previous=""
  for _ in $(seq 100); do
    xwd -silent -id "$window" >"$work/$label.xwd"
    [ -n "$previous" ] && cmp -s "$previous" "$work/$label.xwd" && break
    cp "$work/$label.xwd" "$work/$label.before.xwd"
    previous=$work/$label.before.xwd
    sleep 0.2
  done
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  if [ -n "${WINEPREFIX_TO_CHECK:-}" ]; then
    WINEPREFIX=$WINEPREFIX_TO_CHECK wineserver -k 2>/dev/null || true
    WINEPREFIX=$WINEPREFIX_TO_CHECK timeout 240 wineserver -w 2>/dev/null || true
  fi
}

look plain
for options in "${cases[@]}"; do
  read -r -a arguments <<<"$options"
  look options "${arguments[@]}"
  diff "$work/plain.window" "$work/options.window" || fail "$options changed the window"
  cmp -s "$work/plain.xwd" "$work/options.xwd" || fail "$options changed what the window shows"
  echo "the same window with $options"
done
