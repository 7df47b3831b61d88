# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests of a real editor program on the X server that DISPLAY names
# share (a private Xvfb: they run through scripts/with-xvfb): a scratch
# folder, work=, which goes with the test as does the program started in the
# background as program_pid; a failure that shows what the program printed
# (work/program.log); and waiting for its window. Sourced, not run; the test
# sets program= first.
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: run this through scripts/with-xvfb"; exit 1; }

work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/program.log" 2>/dev/null || true; exit 1; }

# wait_for_window CAPTION [RUN]: waits until the program shows a window
# captioned so and sets window= to it; fails, naming RUN (the program and
# its arguments, say), when the program ends first. The limit only catches a
# hang (a program under wine on a loaded machine is slow, never this slow).
window=""
wait_for_window() {
  local run=${2:-$program} started=$SECONDS
  until window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    kill -0 "$program_pid" 2>/dev/null || fail "$run exited early"
    [ $((SECONDS - started)) -lt 120 ] || fail "$run: no window captioned \"$1\" appeared"
    sleep 0.1
  done
}
