#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's version (CMakeLists.txt, the one place it is written) is the
# version everywhere else: the upstream part of the Debian changelog's top
# entry (written by hand, as Debian's tools want it), the AppStream release of
# every editor and the manual page of every program as the build made them.
# Usage: check-version.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1 build=$2 version=$3
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/../../scripts/editors.sh"
list=$build/editors.txt

debian=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
[ "${debian%-*}" = "$version" ] && [ "$debian" != "${debian%-*}" ] ||
  fail "debian/changelog's top entry is $debian; the project's version is $version (as $version-1, say)"
programs=$(editors "$list")
for program in $programs; do
  app=$(editor_fact "$list" "$program" id)
  metainfo=$build/desktop/$app.metainfo.xml
  releases=$(grep -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
  [ "$(head -n 1 <<<"$releases")" = "$version" ] || fail "$app's AppStream release is $(head -n 1 <<<"$releases"), not $version"
done
for program in $programs; do
  heading=$(grep '^\.TH ' "$build/packaging/$program.1")
  grep -qF "\"tavrek-editors $version\"" <<<"$heading" || fail "the manual page of $program says: $heading"
done
echo "ok: version $version in debian/changelog ($debian), every AppStream release and manual page ($(echo $programs))"
