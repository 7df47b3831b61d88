#!/usr/bin/env bash
# Runs after every Windows test: ends the wine servers of the prefixes that
# the build keeps (they would linger a few seconds, and their folders in the
# temporary folder stay), and checks that the tests left the home folder
# they were given (HOME, made empty before them) empty.
# Usage: leaves-nothing-behind.sh TEST_HOME PREFIX...
set -euo pipefail
home=$1
shift
work=""
source "$(dirname "$0")/wine-test-support.sh"
for prefix in "$@"; do end_wine_server "$prefix"; done
left=$(cd "$home" && find . -mindepth 1 | sort)
[ -z "$left" ] || fail "the Windows tests wrote into their home folder $home: $(tr '\n' ' ' <<<"$left")"
echo "the Windows tests left their home folder as it was, empty"
