# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the project's commands and test scripts share: how many jobs to run at
# once, running a command as root, and a private X server. Sourced, not run.

# parallel_jobs: how many jobs builds and tests run at once: one per core, at
# most eight (each of Qt's compile jobs and each wine test takes hundreds of
# megabytes).
parallel_jobs() {
  local jobs
  jobs=$(nproc)
  echo $((jobs > 8 ? 8 : jobs))
}

# can_run_as_root: whether as_root can run a command: this is root, or sudo is there.
can_run_as_root() { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; }
# as_root COMMAND...: runs it as root: as it is when this is root, with sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# start_xvfb FOLDER [SCREEN]: starts a private Xvfb server (its files, display
# and xvfb.log, in FOLDER; the screen 1024x768x24 unless given), waits until
# it serves, exports DISPLAY and keeps its process in xvfb_pid; stop_xvfb ends
# it. It picks a free display number and writes it to descriptor 3 once it is
# ready. It does not reset when its last client leaves (-noreset), as a
# desktop's server does not: otherwise it would refuse connections while it
# resets, so that a program starting just as a short-lived one (xprop,
# xdotool) ends would find no display, and every program started after
# another would wait for that reset.
xvfb_pid=""
start_xvfb() {
  local folder=$1 screen=${2:-1024x768x24} started=$SECONDS
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  # The limit only catches a hang: a loaded machine is slow, never this slow.
  until [ -s "$folder/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $((SECONDS - started)) -ge 120 ]; then
      echo "Xvfb did not start:" >&2
      cat "$folder/xvfb.log" >&2
      stop_xvfb
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$folder/display")"
}
stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
