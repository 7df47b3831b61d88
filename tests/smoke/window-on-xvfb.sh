#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program on the X server that DISPLAY names (a private
# Xvfb: run through scripts/with-xvfb) and passes when a window with the
# expected caption appears. Usage: window-on-xvfb.sh PROGRAM CAPTION
set -euo pipefail
program=$1
caption=$2
source "$(dirname "$0")/program-test-support.sh"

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
