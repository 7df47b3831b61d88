#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer knows its own folder under another name: in a fresh wine
# prefix with an install in C:\Games\Editors, a silent install through a
# symbolic link to that folder, then through another drive letter that maps
# its parent (as subst does), each replaces every file of the install with
# the new version's, with the install still listed under its folder and its
# Start-menu entries leading there: the earlier install is not taken for one
# in another folder, whose uninstaller would remove the files just installed.
# Then the registered quiet uninstall leaves none of the folders the first
# install made.
# Usage: installer-over-itself.sh PACKAGE_DIR BUILD_DIR RUN_REGISTERED
set -euo pipefail
packages=$1 build=$2 run_registered_exe=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-test-support.sh"
find_packages "$packages"

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-over-itself-XXXXXX")
trap cleanup_wine_test EXIT
new_wine_prefix "$build/wineprefix-over-itself"
run=(bash "$windows_scripts/wine-run" "$WINEPREFIX" "")
"${run[@]}" cmd /c exit 0 >/dev/null
unzip -q "$zip" -d "$work/new"
new=$work/new/$(basename "$zip" .zip)
drive_state >"$work/drive-before"

target='C:\Games\Editors'
install_earlier "$target" "$WINEPREFIX/drive_c/Games/Editors"
ln -s Games/Editors "$WINEPREFIX/drive_c/EditorsLink"
ln -s ../drive_c/Games "$WINEPREFIX/dosdevices/g:"

# still_installed_in TARGET: the new version whole in the folder, listed under
# TARGET, with its Start-menu entries leading there.
still_installed_in() {
  installed_as "$new" "$installed" || fail "$1: the install is not the new version, whole: $(cd "$installed" && find . | sort | tr '\n' ' ')"
  local listed entries entry
  listed=$("${run[@]}" reg query "$uninstall_key" || true)
  grep -qiE "InstallLocation +REG_SZ +${target//\\/\\\\}\$" <<<"$listed" || fail "$1: the install is listed elsewhere: $listed"
  entries=$(start_menu_entries "$build")
  while IFS= read -r entry; do
    strings -a "$menu/$entry" | grep -qiF "$target\\" || fail "$1: the Start-menu entry $entry leads elsewhere than $target"
  done <<<"$entries"
}

for alias in 'C:\EditorsLink' 'G:\Editors'; do
  "${run[@]}" "$setup" /S "/D=$alias" || fail "the install through $alias ended with $?"
  still_installed_in "through $alias"
  mark_as_earlier_install "$installed"
done

status=0
run_registered "$run_registered_exe" QuietUninstallString || status=$?
[ $status -eq 0 ] || fail "the registered quiet uninstall ended with $status"
wait_for_wine_programs  # the uninstaller's own file goes once it has ended
rm "$WINEPREFIX/drive_c/EditorsLink" "$WINEPREFIX/dosdevices/g:"
drive_state >"$work/drive-after"
diff "$work/drive-before" "$work/drive-after" >"$work/difference" || {
  failure_details=$work/difference
  fail "the uninstall left on drive C: what the installs made"
}
echo "installed over itself through a symbolic link and through another drive letter: the new version whole each time, still listed under its folder; uninstalled, nothing left"
