#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a Windows build of an editor under wine on a private X server, opens
# the system's Open dialog and cancels it, then opens a saved game with the
# keyboard through it, makes one edit, saves, quits, and checks every byte of
# the file.
# Usage: program-under-wine.sh EDITORS_LIST PROGRAM.exe RUNNER...
# EDITORS_LIST is a build's editors.txt: the program's caption, keys and what
# it edits (the race or the treasury, each with its own edit) are its facts.
# RUNNER is the command that runs a Windows program (scripts/windows/wine-run
# with its prefix and DLL folders). WINEPREFIX_TO_CHECK is that prefix: the
# test checks that the program left no registry key and no file in the user's
# folders, and ends the prefix's wine processes when done, so that the next
# program's desktop process opens the next test's X display.
# Every step waits for what it causes (a window, the bytes on disk, the
# program's exit), not for a guessed time.
set -euo pipefail
: "${WINEPREFIX_TO_CHECK:?the wine prefix of RUNNER}"
export PYTHONPATH
PYTHONPATH=$(cd "$(dirname "$0")" && pwd)  # saved_game_fields.py: the fields' offsets, read where it is
export PYTHONDONTWRITEBYTECODE=1          # and no cache of it written beside it
list=$1 program=$2
shift 2
runner=("$@")
source "$(dirname "$0")/wine-test-support.sh"
editor=$(basename "$program" .exe)
kind=$(editor_fact "$list" "$editor" edits)
caption=$(editor_fact "$list" "$editor" caption)
open_key=$(editor_fact "$list" "$editor" open-key)
save_key=$(editor_fact "$list" "$editor" save-key)
quit_key=$(editor_fact "$list" "$editor" quit-key)
case $kind in
  race | treasury) ;;
  *) fail "this test has no edit for an editor of the $kind" ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-wine-XXXXXX")
trap end_program_test EXIT
failure_details=$work/program.log

start_xvfb "$work" || fail "no X server for the program"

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

user_files() { find "$WINEPREFIX_TO_CHECK/drive_c/users" -type f -newer "$work/BEFORE.GAM" 2>/dev/null | sort; }
# The prefix's wine processes of an earlier step (an install, say) ended,
# so that its desktop process starts anew on this test's X server.
end_wine_programs "$WINEPREFIX_TO_CHECK"
"${runner[@]}" cmd /c exit 0 >"$work/program.log" 2>&1 || fail "wine could not run a program in the prefix"  # made before looking at it
touch "$work/BEFORE.GAM"
(cd "$work" && exec "${runner[@]}" "$program") >"$work/program.log" 2>&1 &
program_pid=$!
watched_pid=$program_pid

open_dialog() {
  focus_window "$caption"
  xdotool key "$open_key"
  focus_window Open
}
# The system's Open dialog, first cancelled with the keyboard: the program carries on.
open_dialog
xdotool key Escape
wait_until "the Open dialog closing on Esc" has_no_window Open
open_dialog
# Tab leaves the name field, which closes the name completer's list if it
# came up; Return then takes the dialog's Open button.
xdotool type --delay 50 GAME.GAM
xdotool key --delay 80 Tab Return
wait_until "the Open dialog closing" has_no_window Open
focus_window "$caption"
if [ "$kind" = race ]; then
  # The government list has the focus: the next government, then File > Save.
  xdotool key --delay 80 Down "$save_key"
else
  # The amount has the focus: type a new one over it, then Save.
  xdotool key --delay 80 Home shift+End
  xdotool type --delay 50 1234
  xdotool key "$save_key"
fi

game_as_expected() {
  python3 - "$kind" "$work/BEFORE.GAM" "$work/GAME.GAM" >"$work/difference" <<'PY'
import sys
from saved_game_fields import span
kind, before, after = sys.argv[1:]
expected = bytearray(open(before, "rb").read())
if kind == "race":
    expected[span("RaceRecord").start] = 3  # the next government; nothing else of the record changes
else:
    expected[span("TreasuryField")] = (1234).to_bytes(4, "little")
actual = open(after, "rb").read()
if actual == expected:
    sys.exit(0)
changed = [i for i in range(max(len(actual), len(expected))) if actual[i:i+1] != expected[i:i+1]]
print("bytes that differ from the expected:", changed[:20], "length", len(actual))
sys.exit(1)
PY
}
failure_details=$work/difference
wait_until "the saved game holding the expected bytes" game_as_expected
failure_details=$work/program.log

xdotool key "$quit_key"
watched_pid=""
wait_until "the program's exit" program_has_exited "$program_pid"
wait "$program_pid" || fail "the program exited with $?"
program_pid=""
ls "$work" | grep -vxE 'GAME.GAM|BEFORE.GAM|difference|program.log|display|xvfb.log' && fail "the program made files beside the game"
# No key of the program's own (Qt's settings would be under QtProject, the
# program's under its name): only the system's and wine's. What the system's
# Open dialog remembers is the system's, under Microsoft.
others=$("${runner[@]}" reg query 'HKCU\Software' 2>/dev/null | tr -d '\r' | grep -i '^HKEY_CURRENT_USER\\Software\\' |
  grep -viE '\\(Microsoft|Wine|Classes|Policies)$' || true)
[ -z "$others" ] || fail "keys of the program's own in the registry: $others"
made=$(user_files)
[ -z "$made" ] || fail "files made in the user's folders: $made"
echo "$kind: opened, edited, saved and quit under wine; every byte as expected"
