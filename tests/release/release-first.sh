#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release of the commit under test in a fresh clone, for the other
# release tests to compare with and to sign; they share WORK, which the
# release_cleanup test removes.
# Usage: release-first.sh SOURCE_DIR WORK
set -euo pipefail
source=$1 work=$2
source "$(dirname "$0")/release-test-support.sh"
rm -rf "$work"
mkdir -p "$work"
clone_commit "$source" "$work/first"
started=$SECONDS
(cd "$work/first" && scripts/release) >"$work/first.log" 2>&1 ||
  { tail -n 40 "$work/first.log"; fail "scripts/release failed"; }
check_release "$work/first/build/release"
cp -a "$work/first/build/release" "$work/first-release"
# The source of the Qt in the Windows packages is Debian's source package of
# the very version that was built (as the Qt build recorded it, and as
# Qt6Core.dll itself says), as Debian signed it, with our patches and the
# script that builds it.
released=$work/first-release
mkdir "$work/qt-source"
tar -xf "$released"/tavrek-editors-*-windows-x64-qt-source.tar -C "$work/qt-source"
qt_source=$(ls -d "$work/qt-source"/*)
dsc=$(ls "$qt_source"/qt6-base_*.dsc)
dscverify "$dsc" >"$work/dscverify.log" 2>&1 || { cat "$work/dscverify.log"; fail "the Qt source does not verify"; }
source "$work/first/scripts/windows/common.sh"
built=$(cut -d' ' -f1 "$(qt_windows_prefix)/.tavrek-editors-build")
[ "$(sed -n 's/^Version: //p' "$dsc")" = "$built" ] || fail "the Qt source is $(basename "$dsc"); the Qt built is $built"
unzip -p "$released"/tavrek-editors-*-windows-x64.zip '*/Qt6Core.dll' >"$work/Qt6Core.dll"
dll_version=$(strings -el "$work/Qt6Core.dll" | grep -A1 -x FileVersion | tail -n 1)
[ "$dll_version" = "$(qt_upstream_version).0" ] || fail "the zip's Qt6Core.dll is version $dll_version, its source $built"
[ "$(ls "$qt_source/scripts/windows/qt-patches")" = "$(ls "$work/first/scripts/windows/qt-patches")" ] ||
  fail "the Qt source has other patches than the commit"
for file in scripts/windows/build-qt $(cd "$work/first" && ls scripts/windows/qt-patches/*.patch); do
  cmp -s "$qt_source/$file" "$work/first/$file" || fail "the Qt source has not the commit's $file"
done
rm -rf "$work/qt-source" "$work/Qt6Core.dll"
# Every program and DLL of the Windows folder with its licences.
unzip -q "$released"/tavrek-editors-*-windows-x64.zip -d "$work/zip"
/usr/bin/python3 "$work/first/packaging/windows/check-licenses.py" "$work"/zip/* || fail "the zip lacks a licence"
rm -rf "$work/zip"
grep -q '^No code-signing certificate given' "$work/first.log" || fail "an unsigned release did not say that its programs are not signed"
grep -q '^No OpenPGP key given' "$work/first.log" || fail "an unsigned release did not say that SHA256SUMS is not signed"
echo "released in $((SECONDS - started)) s:"
cat "$work/first-release/SHA256SUMS"
