#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release made again from a second clone of the same commit, in another
# folder at another time, and compared with the first byte for byte; on a
# difference, diffoscope shows which bytes differ.
# Usage: release-again-elsewhere.sh SOURCE_DIR WORK
set -euo pipefail
source=$1 work=$2
source "$(dirname "$0")/release-test-support.sh"
second=$work/another/folder/for/the/second-clone
rm -rf "$work/another"
clone_commit "$source" "$second"
(cd "$second" && scripts/release) >"$work/second.log" 2>&1 ||
  { tail -n 40 "$work/second.log"; fail "scripts/release failed in the second clone"; }
check_release "$second/build/release"
if ! diff -r "$work/first-release" "$second/build/release"; then
  diffoscope --no-progress --text - --max-text-report-size 20000 "$work/first-release" "$second/build/release" | head -n 200 || true
  fail "two clones of one commit gave different releases"
fi
rm -rf "$work/another"
echo "a second clone in another folder gave the same bytes:"
cat "$work/first-release/SHA256SUMS"
