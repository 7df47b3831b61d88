#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# An install either completes or leaves the previous one as it was: on a
# small disk (a tmpfs, a drive of a fresh wine prefix) with an earlier
# install and too little room for the new files, a silent install fails and
# every file of the earlier install is back, byte for byte and with its time,
# with its Start-menu entries and its entry among the installed programs;
# an install into a new folder under a new folder fails too, and leaves
# neither; with room again, the install completes. Needs root for the mount (as the
# tests run here and in CI); otherwise it is skipped (exit code 77).
# Usage: installer-on-full-disk.sh PACKAGE_DIR BUILD_DIR
set -euo pipefail
packages=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-test-support.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: mounting a small disk needs root"; exit 77; }
find_packages "$packages"

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-full-disk-XXXXXX")
disk=$work/disk
mkdir "$disk"
mount -t tmpfs -o size=64m tavrek-editors-test "$disk"
cleanup() {
  end_wine_prefixes  # nothing of wine's left on the disk
  umount "$disk" 2>/dev/null || true
  cleanup_wine_test
}
trap cleanup EXIT
new_wine_prefix "$build/wineprefix-full-disk"
ln -s "$disk" "$WINEPREFIX/dosdevices/t:"
run=(bash "$windows_scripts/wine-run" "$WINEPREFIX" "")
unzip -q "$zip" -d "$work/new"
new=$work/new/$(basename "$zip" .zip)

target='T:\Editors'
install_earlier "$target" "$disk/Editors"
install_state >"$work/before"

# Room for less than the new files (the install needs room for them beside
# the old ones, which it only puts aside).
free=$(df --output=avail -B1 "$disk" | tail -n 1)
fallocate -l $((free - 2 * 1024 * 1024)) "$disk/filler"
status=0
"${run[@]}" "$setup" /S "/D=$target" || status=$?
[ $status -ne 0 ] || fail "the install on a full disk reported success"
install_state >"$work/after"
diff "$work/before" "$work/after" || fail "the failed install did not leave the earlier one as it was"
status=0
"${run[@]}" "$setup" /S '/D=T:\New\Editors' || status=$?
[ $status -ne 0 ] || fail "the install into a new folder on a full disk reported success"
[ ! -e "$disk/New" ] || fail "the failed install left the folders it made: $(cd "$disk" && find New | tr '\n' ' ')"
install_state >"$work/after"
diff "$work/before" "$work/after" || fail "the failed install into a new folder did not leave the earlier install as it was"

rm "$disk/filler"
"${run[@]}" "$setup" /S "/D=$target" || fail "the install with room again ended with $?"
installed_as "$new" "$installed" || fail "the install with room again is not the new version, whole"
echo "on a full disk: the installs over the earlier one and into a new folder failed, leaving everything as it was; with room, the install completed"
