#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a Windows build of an editor under wine on the X display of the
# caller (scripts/with-xvfb), waits for its window, and lists the modules
# loaded in its running process: neither Direct3D (d3d*, dxgi, wined3d) nor
# OpenGL (opengl32, which wine's Direct3D starts) may be among them.
# Usage: no-direct3d-under-wine.sh LIST_MODULES.exe PROGRAM.exe CAPTION RUNNER...
# RUNNER is the command that runs a Windows program (scripts/windows/wine-run
# with its prefix and DLL folders); WINEPREFIX_TO_CHECK is that prefix, whose
# wine processes end with the test, so that the next test's display is used.
set -euo pipefail
: "${WINEPREFIX_TO_CHECK:?the wine prefix of RUNNER}"
: "${DISPLAY:?run this through scripts/with-xvfb}"
lister=$1 program=$2 caption=$3
shift 3
runner=("$@")

source "$(dirname "$0")/wine-test-support.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-modules-XXXXXX")
trap end_program_test EXIT
failure_details=$work/program.log

"${runner[@]}" cmd /c exit 0 >"$work/program.log" 2>&1 || fail "wine could not run a program in the prefix"  # the prefix made first
(cd "$work" && exec "${runner[@]}" "$program") >"$work/program.log" 2>&1 &
program_pid=$!
watched_pid=$program_pid
wait_until "a window captioned \"$caption\"" has_window "$caption"
watched_pid=""

name=$(basename "$program")
"${runner[@]}" "$lister" "$name" >"$work/modules" || fail "the modules of $name could not be listed"
# The listing is real: it holds the program and the platform plugin that made the window.
grep -qixF "$name" "$work/modules" || fail "$name is not among its own modules: $(tr '\n' ' ' <"$work/modules")"
grep -qixF qwindows.dll "$work/modules" || fail "no qwindows.dll among the modules of $name"
if grep -iE '^(d3d[0-9a-z_]*|dxgi|wined3d|opengl32)\.dll$' "$work/modules" >"$work/graphics"; then
  fail "$name loaded $(tr '\n' ' ' <"$work/graphics")"
fi
echo "$name: $(wc -l <"$work/modules") modules with its window up, none of Direct3D or OpenGL"
