#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Uninstalling leaves nothing the install made, and only that goes. In a
# fresh wine prefix, whose AppData\Local has no Programs folder yet:
# - installed into the folder the installer chooses, then over itself (an
#   update), then uninstalled through the registered quiet uninstall, run
#   whole as a package manager runs it: it ends with 0, with everything but
#   the uninstaller's own file gone at once; once the prefix's programs have
#   ended, drive C: is as before the install, path for path (no Programs
#   folder, no ~nsu*.tmp or other file in %TEMP%);
# - installed, then uninstalled by starting Uninstall.exe /S itself (NSIS
#   then runs it from a copy in %TEMP%): nothing left either;
# - installed with a file that cannot be removed (its folder made immutable,
#   as root can): the registered quiet uninstall ends with 2 and the install
#   stays listed; once the file can go, the same uninstall ends with 0 and
#   leaves nothing (skipped, saying so, where the folder cannot be made
#   immutable);
# - with Programs made beforehand by someone else, installed and uninstalled:
#   Programs stays, and only it.
# Usage: uninstaller-leaves-nothing.sh PACKAGE_DIR BUILD_DIR RUN_REGISTERED
set -euo pipefail
packages=$1 build=$2 run_registered_exe=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-test-support.sh"
find_packages "$packages"

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-uninstall-XXXXXX")
immutable=""
cleanup() {
  [ -z "$immutable" ] || chattr -i "$immutable" 2>/dev/null || true
  cleanup_wine_test
}
trap cleanup EXIT
new_wine_prefix "$build/wineprefix-uninstall"
run=(bash "$windows_scripts/wine-run" "$WINEPREFIX" "")
"${run[@]}" cmd /c exit 0 >/dev/null
user=$(cd "$WINEPREFIX/drive_c/users" && ls | grep -vx Public | head -n 1)
programs=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs
installed=$programs/"TAVREK Editors"
[ ! -e "$programs" ] || fail "the fresh prefix already has $programs: nothing to test"
failure_details=$work/difference

# left_as_before WHAT: drive C: as in $work/drive-before, once the prefix's
# programs (the uninstaller's removal of itself) have ended.
left_as_before() {
  wait_for_wine_programs
  drive_state >"$work/drive-after"
  diff "$work/drive-before" "$work/drive-after" >"$work/difference" || fail "$1 left behind what the install made, or removed more"
}

drive_state >"$work/drive-before"
"${run[@]}" "$setup" /S || fail "the install ended with $?"
"${run[@]}" "$setup" /S || fail "the install over itself ended with $?"
[ -f "$installed/$(editors "$build/editors.txt" | head -n 1).exe" ] || fail "nothing installed in $installed"
status=0
run_registered "$run_registered_exe" QuietUninstallString || status=$?
[ $status -eq 0 ] || fail "the registered quiet uninstall ended with $status"
# At once, when it has ended: at most the uninstaller's own file, and its folder, are still there.
left=$({ find "$installed" -mindepth 1 ! -name Uninstall.exe 2>/dev/null || true; } | sort | tr '\n' ' ')
[ -z "$left" ] || fail "the registered quiet uninstall ended with 0 and left $left"
"${run[@]}" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall left its entry among the installed programs"
left_as_before "the registered quiet uninstall"

"${run[@]}" "$setup" /S || fail "the second install ended with $?"
"${run[@]}" "$installed/Uninstall.exe" /S || fail "Uninstall.exe /S ended with $?"
left_as_before "Uninstall.exe /S, run from its copy in %TEMP%"

"${run[@]}" "$setup" /S || fail "the third install ended with $?"
if chattr +i "$installed/platforms" 2>"$work/chattr.log"; then
  immutable=$installed/platforms
  status=0
  run_registered "$run_registered_exe" QuietUninstallString || status=$?
  [ $status -eq 2 ] || fail "the registered quiet uninstall of a file that cannot be removed ended with $status, not 2"
  "${run[@]}" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the failed uninstall took the install off the installed programs"
  [ -f "$installed/Uninstall.exe" ] || fail "the failed uninstall removed its uninstaller"
  chattr -i "$immutable"
  immutable=""
  run_registered "$run_registered_exe" QuietUninstallString || fail "the registered quiet uninstall, run again, ended with $?"
  left_as_before "the registered quiet uninstall run again"
else
  echo "skipped the uninstall of a file that cannot be removed: $(cat "$work/chattr.log")"
  run_registered "$run_registered_exe" QuietUninstallString || fail "the third uninstall ended with $?"
  left_as_before "the third uninstall"
fi

mkdir "$programs"
drive_state >"$work/drive-before"
"${run[@]}" "$setup" /S || fail "the install beside someone else's Programs folder ended with $?"
run_registered "$run_registered_exe" QuietUninstallString || fail "the registered quiet uninstall ended with $?"
left_as_before "the uninstall of an install into a Programs folder that was there"
echo "uninstalled after an install and an update, as a package manager does (exit code 0) and by Uninstall.exe itself: nothing left; a Programs folder that was there stays"
