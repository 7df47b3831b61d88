#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program where no display can be opened (an X display
# that nobody serves, a Wayland socket with no compositor behind it) and
# passes when it says so in one line and exits with 1.
# Usage: without-display.sh PROGRAM
set -uo pipefail
program=$1
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"

status=0
for display in "QT_QPA_PLATFORM=xcb DISPLAY=:$((500 + RANDOM % 400))" \
               "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR=$work/runtime"; do
  env -u DISPLAY -u WAYLAND_DISPLAY $display "$program" >"$work/out" 2>"$work/err"
  code=$?
  lines=$(wc -l <"$work/err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^$name: no display could be opened" "$work/err"; then
    echo "with $display: exit code $code, $lines line(s) on stderr:"
    cat "$work/err"
    status=1
  else
    echo "with $display: $(cat "$work/err")"
  fi
done
exit $status
