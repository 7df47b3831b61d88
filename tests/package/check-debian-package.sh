#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of the source tree as it is (its tracked and new
# files, through packaging/make-debian-packages, as scripts/release does) and
# checks them: the binary package's contents, dependencies and form, that
# its programs start; the debugging symbols of every program; that the
# source package unpacks to exactly the tree; Debian's hardening flags in
# every program (hardening-check); and lintian --pedantic, info tags
# included, with nothing but what debian/*lintian-overrides explains. The
# programs are the editors that EDITORS_LIST (a build's editors.txt) lists.
# Usage: check-debian-package.sh SOURCE_DIR EDITORS_LIST
set -euo pipefail
source=$1 list=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/editors.sh"
programs=$(editors "$list")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Every tool's temporary files in the test's own folder: lintian leaves its
# own (mldbm-elf-*) in the temporary folder otherwise.
mkdir "$scratch/tmp"
export TMPDIR=$scratch/tmp
fail() { echo "FAIL: $*"; exit 1; }

bash "$source/packaging/make-debian-packages" "$source" "$scratch/work" "$scratch/out" ||
  fail "the packages were not made"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
deb=$scratch/out/tavrek-editors_${version}_amd64.deb
dbgsym=$scratch/out/tavrek-editors-dbgsym_${version}_amd64.deb
dsc=$scratch/out/tavrek-editors_$version.dsc

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
paths=(./usr/share/mime/packages/tavrek-saved-game.xml ./usr/share/doc/tavrek-editors/copyright)
for program in $programs; do
  id=$(editor_fact "$list" "$program" id)
  paths+=(./usr/bin/$program ./usr/share/applications/$id.desktop ./usr/share/icons/hicolor/scalable/apps/$id.svg
          ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man1/$program.1.gz)
done
for path in "${paths[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done
[ "$(dpkg-deb -f "$deb" Package)" = tavrek-editors ] || fail "the package has another name"

# What the programs use (found by dpkg-shlibdeps), the fonts their windows
# ask for, shared-mime-info, whose trigger takes the saved game's type into
# the MIME database; and Qt's Wayland plugin, used where it is installed.
names() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | awk '{print $1}'; }
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation shared-mime-info; do
  names Depends | grep -qxF "$package" || fail "the package does not depend on $package: $(dpkg-deb -f "$deb" Depends)"
done
names Recommends | grep -qxF qt6-wayland || fail "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"

# Unpacked, each desktop entry starts its program and its window appears.
dpkg-deb -x "$deb" "$scratch/root"
for program in $programs; do
  id=$(editor_fact "$list" "$program" id)
  caption=$(editor_fact "$list" "$program" caption)
  exec=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/$id.desktop")
  "$here/../../scripts/with-xvfb" bash "$here/../smoke/window-on-xvfb.sh" "$scratch/root/usr/bin/$exec" "$caption" >/dev/null ||
    fail "$exec from the package's $id.desktop showed no window"
done

# The debugging symbols of each program, under its build ID.
dpkg-deb -x "$dbgsym" "$scratch/debug"
for program in $programs; do
  id=$(readelf -n "$scratch/root/usr/bin/$program" | sed -n 's/^ *Build ID: //p')
  symbols=$scratch/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -f "$symbols" ] || fail "the -dbgsym package has no symbols for $program (build ID $id)"
  readelf -S "$symbols" 2>/dev/null | grep -q '\.debug_info' || fail "the symbols of $program hold no debugging information"
done

# The source package, unpacked as anyone would (its checksums checked), is
# the tree itself: the same files (but for the record of applied patches,
# .pc, which has none) with the same bytes.
(cd "$scratch" && dpkg-source -x "$dsc" unpacked >"$scratch/unpack.log" 2>&1) ||
  { cat "$scratch/unpack.log"; fail "$(basename "$dsc") does not unpack"; }
(cd "$source" && git ls-files --cached --others --exclude-standard |
  while IFS= read -r file; do [ -e "$file" ] && echo "$file"; done | LC_ALL=C sort) >"$scratch/tree-files"
(cd "$scratch/unpacked" && find . -path ./.pc -prune -o -type f -printf '%P\n' | LC_ALL=C sort) >"$scratch/package-files"
diff "$scratch/tree-files" "$scratch/package-files" || fail "the source package holds other files than the tree"
while IFS= read -r file; do
  cmp -s "$source/$file" "$scratch/unpacked/$file" || fail "$file in the source package is not the tree's"
done <"$scratch/tree-files"

# Debian's hardening flags (debian/rules): fortified functions, the stack
# protector, read-only relocations, bound at start, position-independent.
# (Control-flow protection is not among Debian 12's flags.)
for program in $programs; do
  hardening-check --nocfprotection "$scratch/root/usr/bin/$program" >"$scratch/hardening" ||
    { cat "$scratch/hardening"; fail "$program lacks a hardening flag"; }
done

# lintian on the whole upload: the source package, both binary packages and
# the build record.
changes=$scratch/work/tavrek-editors_${version}_amd64.changes
if ! lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes" >"$scratch/lintian" 2>&1; then
  grep -v 'running with root privileges' "$scratch/lintian"
  fail "lintian finds tags that no override explains"
fi
echo "ok: $(cd "$scratch/out" && ls | tr '\n' ' ')"
