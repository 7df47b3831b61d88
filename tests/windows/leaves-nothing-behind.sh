#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs after every Windows test: ends the wine servers of the prefixes that
# the build keeps (they would linger a few seconds, and their folders in the
# temporary folder stay), and checks that the tests left HOME and TMPDIR,
# which scripts/windows/test makes empty for them under TEST_HOME, empty.
# Run with another HOME (ctest by hand), it is skipped (exit code 77).
# Usage: leaves-nothing-behind.sh TEST_HOME PREFIX...
set -euo pipefail
test_home=$1
shift
work=""
source "$(dirname "$0")/wine-test-support.sh"
for prefix in "$@"; do end_wine_server "$prefix"; done
if [ "$HOME" != "$test_home/home" ] || [ "${TMPDIR:-}" != "$test_home/tmp" ]; then
  echo "skipped: run by scripts/windows/test, which gives the tests an empty HOME and TMPDIR"
  exit 77
fi
for folder in "$HOME" "$TMPDIR"; do
  left=$(cd "$folder" && find . -mindepth 1 | sort)
  [ -z "$left" ] || fail "the Windows tests left in $folder: $(tr '\n' ' ' <<<"$left")"
done
echo "the Windows tests left their home and temporary folders as they were, empty"
