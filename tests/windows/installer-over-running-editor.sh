#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# An install never mixes old and new files: with an editor (the first that
# the build lists, the race editor) running from the install folder of a
# fresh wine prefix, a silent install, a silent uninstall and the quiet
# uninstall registered among the installed programs (run whole, as a package
# manager runs it) end with exit code 2 and change nothing, byte for byte
# (every file of the earlier install marked so that a replaced one would
# show); an install with its pages asks to close the editors, and once they
# are closed, Retry installs the whole new version.
# Usage: installer-over-running-editor.sh PACKAGE_DIR BUILD_DIR RUN_REGISTERED
set -euo pipefail
packages=$1 build=$2 run_registered_exe=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-test-support.sh"
find_packages "$packages"

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-running-XXXXXX")
editor_pid="" setup_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  [ -n "$setup_pid" ] && kill "$setup_pid" 2>/dev/null || true
  cleanup_wine_test
}
trap cleanup EXIT
new_wine_prefix "$build/wineprefix-running-editor"
run=(bash "$windows_scripts/wine-run" "$WINEPREFIX" "")
start_xvfb "$work" || fail "no X server for the editor"
unzip -q "$zip" -d "$work/new"
new=$work/new/$(basename "$zip" .zip)

target='C:\Editors'
install_earlier "$target" "$WINEPREFIX/drive_c/Editors"
install_state >"$work/before"
unchanged() { install_state >"$work/after"; diff "$work/before" "$work/after" >"$work/difference"; }
failure_details=$work/difference

editor=$(editors "$build/editors.txt" | head -n 1)
(cd "$work" && exec "${run[@]}" "$installed/$editor.exe") >"$work/editor.log" 2>&1 &
editor_pid=$!
watched_pid=$editor_pid
focus_window "$(editor_fact "$build/editors.txt" "$editor" caption)"

status=0
"${run[@]}" "$setup" /S "/D=$target" || status=$?
[ $status -eq 2 ] || fail "a silent install over the running editor ended with $status, not 2"
unchanged || fail "a silent install over the running editor changed the install"
# The uninstaller run in place (as the installer runs it), so that its own exit code shows.
status=0
"${run[@]}" "$installed/Uninstall.exe" /S "_?=$target" || status=$?
[ $status -eq 2 ] || fail "a silent uninstall under the running editor ended with $status, not 2"
unchanged || fail "a silent uninstall under the running editor changed the install"
status=0
run_registered "$run_registered_exe" QuietUninstallString || status=$?
[ $status -eq 2 ] || fail "the registered quiet uninstall under the running editor ended with $status, not 2"
unchanged || fail "the registered quiet uninstall under the running editor changed the install"

# With its pages: Install asks to close the editors, and nothing changes meanwhile.
caption="TAVREK saved-game editors Setup ?"  # a pattern: NSIS ends the caption with a space
(cd "$work" && exec "${run[@]}" "$setup") >"$work/setup.log" 2>&1 &
setup_pid=$!
focus_window "$caption"
xdotool key Return  # the folder page's Install button
setup_windows() { windows_captioned "$caption"; }
setup_window_count_is() { local ids; ids=$(setup_windows) && [ "$(grep -c . <<<"$ids")" -eq "$1" ]; }
two_setup_windows() { setup_window_count_is 2; }
wait_until "the question to close the editors" two_setup_windows
unchanged || fail "the install with its pages changed the install while asking"

# The editor closed, Retry (the question's first button) goes on.
# Closed as by its close box (taskkill without /F asks its window to close):
# the keyboard does not reach it while the installer's question is the
# active window.
watched_pid=""
"${run[@]}" taskkill /im "$editor.exe" >/dev/null
wait_until "the editor's exit" program_has_exited "$editor_pid"
editor_pid=""
# The question is the smaller of the two windows.
question_found() {
  local ids id
  ids=$(setup_windows) || return 1
  question=$(for id in $ids; do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$((WIDTH * HEIGHT)) $id"
  done | sort -n | head -n 1 | cut -d' ' -f2)
  [ -n "$question" ]
}
wait_until "the question's window" question_found
timeout "$hang_limit" xdotool windowfocus --sync "$question" || fail "the question took no focus"
xdotool key Return
one_setup_window() { setup_window_count_is 1; }
wait_until "the question closing" one_setup_window
wait_until "the new version installed whole" installed_as "$new" "$installed"
# Its last page's Close button, which the installer enables when it is done:
# Return until then changes nothing on that page.
focus_window "$caption"
closed_with_return() { program_has_exited "$setup_pid" || { xdotool key Return; false; }; }
wait_until "the installer's exit" closed_with_return
wait "$setup_pid" || fail "the install with its pages ended with $?"
setup_pid=""
[ -z "$(find "$installed" -name '*.previous')" ] || fail "files put aside were left: $(find "$installed" -name '*.previous')"
[ "$(stat -c %Y "$installed/Uninstall.exe")" != "$(date --date="$earlier_install_date" +%s)" ] || fail "the uninstaller was not replaced"
echo "over a running editor: silent install and uninstall refused and changed nothing; the install with its pages waited for the editor to close, then installed whole"
