#!/usr/bin/env bash
# Starts a Windows build of an editor under wine on a private X server, opens
# the system's Open dialog and cancels it, then opens a saved game with the
# keyboard through it, makes one edit, saves, quits, and checks every byte of
# the file.
# Usage: program-under-wine.sh race|treasury PROGRAM.exe RUNNER...
# RUNNER is the command that runs a Windows program (scripts/windows/wine-run
# with its prefix and DLL folders). WINEPREFIX_TO_CHECK is that prefix: the
# test checks that the program left no registry key and no file in the user's
# folders, and ends the prefix's wine processes when done, so that the next
# program's desktop process opens the next test's X display.
set -euo pipefail
: "${WINEPREFIX_TO_CHECK:?the wine prefix of RUNNER}"
export PYTHONPATH
PYTHONPATH=$(cd "$(dirname "$0")" && pwd)  # saved_game_fields.py: the fields' offsets, read where it is
export PYTHONDONTWRITEBYTECODE=1          # and no cache of it written beside it
kind=$1 program=$2
shift 2
runner=("$@")

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-wine-XXXXXX")
xvfb_pid="" program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  WINEPREFIX=$WINEPREFIX_TO_CHECK wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/program.log" ] && cat "$work/program.log"; exit 1; }

# -noreset: no reset (and no refused connection) when a short-lived client
# such as xdotool is the last to leave.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# A saved game of our own: a pattern that differs from byte to byte, and in
# the editors' fields a plain default race and a treasury of 1000 BC.
python3 - "$work/GAME.GAM" <<'PY'
import sys
from saved_game_fields import span
# As long as the C++ tests' games: 500 bytes past the last field.
game = bytearray((i * 7 + 3) % 251 for i in range(span("NegativeBalanceMarkerB").stop + 500))
game[span("RaceRecord")] = bytes([2] + [0] * 30)             # the race record: defaults
game[span("TreasuryField")] = (1000).to_bytes(4, "little")  # the treasury
open(sys.argv[1], "wb").write(game)
PY
cp "$work/GAME.GAM" "$work/BEFORE.GAM"

if [ "$kind" = race ]; then caption="TAVREK2 Race Editor 1.2"; else caption="Tavrek Bucks"; fi
user_files() { find "$WINEPREFIX_TO_CHECK/drive_c/users" -type f -newer "$work/BEFORE.GAM" 2>/dev/null | sort; }
"${runner[@]}" cmd /c exit 0 >/dev/null 2>&1  # the prefix made before looking at it
touch "$work/BEFORE.GAM"
(cd "$work" && exec "${runner[@]}" "$program") >"$work/program.log" 2>&1 &
program_pid=$!

# Waits for a window with exactly this caption and gives it the keyboard.
window=""
wait_for_window() {
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    if [ -n "$window" ]; then
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      return 0
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program exited early"
    sleep 0.1
  done
  fail "no window captioned \"$1\""
}
keys() { sleep 0.3; xdotool key --delay 80 "$@"; }

dialog_gone() {
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  return 1
}
open_dialog() { if [ "$kind" = race ]; then keys F3; else keys alt+o; fi; wait_for_window Open; sleep 0.5; }

wait_for_window "$caption"
# The system's Open dialog, first cancelled with the keyboard: the program carries on.
open_dialog
keys Escape
dialog_gone || fail "Esc did not close the Open dialog"
wait_for_window "$caption"
open_dialog
xdotool type --delay 50 GAME.GAM
# The first Return may only take the name completer's choice.
for _ in 1 2 3; do
  keys Return
  for _ in $(seq 20); do xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 || break 2; sleep 0.1; done
done
wait_for_window "$caption"
if [ "$kind" = race ]; then
  # The government list has the focus: the next government, then File > Save.
  keys Down F2
else
  # The amount has the focus: type a new one over it, then Save.
  keys Home shift+End
  xdotool type --delay 50 1234
  keys alt+s
fi

python3 - "$kind" "$work/BEFORE.GAM" "$work/GAME.GAM" <<'PY' || fail "the saved game does not hold the expected bytes"
import sys, time
from saved_game_fields import span
kind, before, after = sys.argv[1:]
expected = bytearray(open(before, "rb").read())
if kind == "race":
    expected[span("RaceRecord").start] = 3  # the next government; nothing else of the record changes
else:
    expected[span("TreasuryField")] = (1234).to_bytes(4, "little")
for _ in range(100):
    if open(after, "rb").read() == expected:
        sys.exit(0)
    time.sleep(0.1)
actual = open(after, "rb").read()
changed = [i for i in range(max(len(actual), len(expected))) if actual[i:i+1] != expected[i:i+1]]
print("bytes that differ from the expected:", changed[:20], "length", len(actual))
sys.exit(1)
PY

if [ "$kind" = race ]; then keys ctrl+x; else keys alt+q; fi
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not quit"
wait "$program_pid" || fail "the program exited with $?"
program_pid=""
ls "$work" | grep -vxE 'GAME.GAM|BEFORE.GAM|program.log|display|xvfb.log' && fail "the program made files beside the game"
# No key of the program's own (Qt's settings would be under QtProject, the
# program's under its name): only the system's and wine's. What the system's
# Open dialog remembers is the system's, under Microsoft.
others=$("${runner[@]}" reg query 'HKCU\Software' 2>/dev/null | tr -d '\r' | grep -i '^HKEY_CURRENT_USER\\Software\\' |
  grep -viE '\\(Microsoft|Wine|Classes|Policies)$' || true)
[ -z "$others" ] || fail "keys of the program's own in the registry: $others"
made=$(user_files)
[ -z "$made" ] || fail "files made in the user's folders: $made"
echo "$kind: opened, edited, saved and quit under wine; every byte as expected"
