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
grep -q '^No code-signing certificate given' "$work/first.log" || fail "an unsigned release did not say that its programs are not signed"
grep -q '^No OpenPGP key given' "$work/first.log" || fail "an unsigned release did not say that SHA256SUMS is not signed"
echo "released in $((SECONDS - started)) s:"
cat "$work/first-release/SHA256SUMS"
