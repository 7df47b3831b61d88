#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a Windows build of an editor under wine with no display (neither X11
# nor Wayland), where wine can make no window, and passes when the program
# says so in one line and exits with 1 within a few seconds rather than
# running on with no window.
# Usage: without-display.sh PROGRAM.exe RUNNER...
# RUNNER is the command that runs a Windows program (scripts/windows/wine-run
# with its prefix and DLL folders).
set -uo pipefail
program=$1
shift
runner=("$@")
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"${runner[@]}" cmd /c exit 0 >/dev/null 2>&1  # the prefix made before the clock starts
start=$SECONDS
env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "${runner[@]}" "$program" >"$work/out" 2>"$work/err"
code=$? seconds=$((SECONDS - start))
tr -d '\r' <"$work/err" >"$work/lines"
lines=$(wc -l <"$work/lines")
if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] ||
   ! grep -q "^$name: the window could not be made" "$work/lines"; then
  echo "FAIL: exit code $code after ${seconds}s (124: still running), $lines line(s) on stderr:"
  cat "$work/lines"
  exit 1
fi
echo "exit code 1 after ${seconds}s: $(cat "$work/lines")"
