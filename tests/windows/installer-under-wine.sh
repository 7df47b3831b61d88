#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the portable zip's folder; installs silently into a scratch folder
# of a fresh wine prefix, checks the Start-menu entries and the entry among
# the installed programs, runs every editor's program from where the
# installer put it (without any DLL from the build); installs into a second
# folder, which removes the first install; and uninstalls silently.
# Usage: installer-under-wine.sh PACKAGE_DIR BUILD_DIR
set -euo pipefail
packages=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-test-support.sh"
find_packages "$packages"

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-installer-XXXXXX")
trap cleanup_wine_test EXIT
new_wine_prefix "$build/wineprefix-installer"
run=(bash "$windows_scripts/wine-run" "$WINEPREFIX" "")
"${run[@]}" cmd /c exit 0 >/dev/null

unzip -q "$zip" -d "$work"
bash "$here/check-program-folder.sh" "$work/$(basename "$zip" .zip)" "$WINEPREFIX/drive_c/windows/system32" \
  "$build/editors.txt"

programs=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs' -type d -print -quit)
[ -n "$programs" ] || fail "the prefix has no Start menu"
menu="$programs/TAVREK Editors"
# installed_in FOLDER LINUX_FOLDER: one whole install there, listed and in the Start menu.
installed_in() {
  local target=$1 installed=$2
  [ -f "$installed/Uninstall.exe" ] || fail "nothing installed in $target"
  bash "$here/check-program-folder.sh" "$installed" "$WINEPREFIX/drive_c/windows/system32" "$build/editors.txt"
  local entries entry link
  entries=$(start_menu_entries "$build")
  while IFS= read -r entry; do
    [ -f "$menu/$entry" ] || fail "no Start-menu entry $entry"
    link=$(strings -a "$menu/$entry")
    grep -qiF "$target\\" <<<"$link" || fail "the Start-menu entry $entry leads elsewhere than $target"
  done <<<"$entries"
  local listed
  listed=$("${run[@]}" reg query "$uninstall_key" || true)
  grep -qF "$target\\Uninstall.exe" <<<"$listed" || fail "no uninstaller of $target among the installed programs: $listed"
  grep -qiE "InstallLocation +REG_SZ +${target//\\/\\\\}\$" <<<"$listed" || fail "the installed programs name another folder: $listed"
}

# First into the folder it chooses itself, whose name has a space (/D= cannot
# give one under wine, which puts quotes around an argument with a space,
# and the installer then takes no /D= at all).
user=$(cd "$WINEPREFIX/drive_c/users" && ls | grep -vx Public | head -n 1)
first='C:\users\'"$user"'\AppData\Local\Programs\TAVREK Editors'
first_installed="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/TAVREK Editors"
"${run[@]}" "$setup" /S || fail "the install ended with $?"
installed_in "$first" "$first_installed"
programs=$(editors "$build/editors.txt")
for program in $programs; do
  WINEPREFIX_TO_CHECK=$WINEPREFIX bash "$here/program-under-wine.sh" "$build/editors.txt" "$first_installed/$program.exe" \
    "${run[@]}"
done

# Into a second folder: the first install goes, through its own uninstaller;
# a file of the user's beside it stays.
echo "the user's own" >"$first_installed/notes.txt"
second='C:\Games\TavrekEditors'
second_installed=$WINEPREFIX/drive_c/Games/TavrekEditors
"${run[@]}" "$setup" /S "/D=$second" || fail "the install into a second folder ended with $?"
installed_in "$second" "$second_installed"
left=$(cd "$first_installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./notes.txt " ] || fail "the first install is still there beside the second: $left"

"${run[@]}" "$second_installed/Uninstall.exe" /S
# The uninstaller goes on from a copy of itself in the temporary folder: done
# when the prefix's last program has ended.
wait_for_wine_programs
[ -e "$second_installed" ] && fail "the uninstaller left $second: $(cd "$second_installed" && find . | tr '\n' ' ')"
[ -e "$menu" ] && fail "the uninstaller left the Start-menu folder"
"${run[@]}" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its entry among the installed programs"
echo "installed, started every editor's program from the installed folder, installed into a second folder in place of the first, uninstalled"
