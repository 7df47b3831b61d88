#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs some of a Windows window-test program's tests on the Windows desktop
# (wine's, on the X server that DISPLAY names: run through scripts/with-xvfb)
# instead of headless: with the fonts, style and window system that the
# Windows programs really get. Ends the prefix's wine processes when done, so
# that the next program's desktop process opens the next X display.
# Usage: window-tests-on-the-desktop.sh PREFIX FILTER PROGRAM.exe RUNNER...
# RUNNER is the command that runs a Windows program in PREFIX
# (scripts/windows/wine-run with the prefix and DLL folders).
set -uo pipefail
prefix=$1 filter=$2 program=$3
shift 3
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: run this through scripts/with-xvfb"; exit 1; }
QT_QPA_PLATFORM=windows "$@" "$program" --gtest_filter="$filter"
status=$?
# The prefix's programs ended, and its server gone before the next test starts.
WINEPREFIX=$(realpath -m "$prefix") wineserver -k 2>/dev/null || true
WINEPREFIX=$(realpath -m "$prefix") timeout 240 wineserver -w 2>/dev/null || true
exit $status
