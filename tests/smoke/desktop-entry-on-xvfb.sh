#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a real editor program on the X server that DISPLAY names (a private
# Xvfb: run through scripts/with-xvfb) and passes when its window is tied to
# its desktop entry: the window's class (WM_CLASS) is the entry's
# StartupWMClass, and the window carries the entry's icon (_NET_WM_ICON):
# the one built into the program where no icon theme has it, and the
# theme's own where one does (here a plain square of one colour, to tell
# the two apart).
# Usage: desktop-entry-on-xvfb.sh PROGRAM CAPTION DESKTOP-FILE
set -euo pipefail
program=$1 caption=$2 entry=$3
source "$(dirname "$0")/program-test-support.sh"

name=$(basename "$entry" .desktop)
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Icon)" = "$name" ] || fail "the entry's icon is \"$(key Icon)\", not $name"
wm_class=$(key StartupWMClass)
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"

# Starts the program with the data folders given (its icon themes are there
# and nowhere else: no home folder of the user's) and sets window= to its window.
start() {
  local data=$1
  mkdir -p "$work/home"
  (cd "$work" && HOME=$work/home XDG_DATA_HOME=$work/home/share XDG_DATA_DIRS=$data QT_QPA_PLATFORM=xcb \
    exec "$program") >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for_window "$caption"
}
stop() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# The window's icon as "WIDTHxHEIGHT" of each picture, and then every pixel
# (ARGB, one a line) of them all, in $work/icon.
read_icon() {
  xprop -id "$window" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n' >"$work/icon"
}
icon_sizes() {
  awk 'BEGIN { at = 1 } NR == at { w = $1 } NR == at + 1 { h = $1; printf "%sx%s ", w, h; at = NR + 1 + w * h }' "$work/icon"
}
icon_pixels() {
  awk 'BEGIN { at = 1 } NR == at { w = $1 } NR == at + 1 { h = $1; at = NR + 1 + w * h; next } NR != at { print }' "$work/icon"
}

start "$work/nothing"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
[ "$class" = "\"$(basename "$program")\", \"$wm_class\"" ] || fail "WM_CLASS is $class; the entry's StartupWMClass is \"$wm_class\""
read_icon
sizes=$(icon_sizes)
for size in 16x16 32x32 48x48; do
  [[ " $sizes" == *" $size "* ]] || fail "the built-in icon has no $size picture (it has: ${sizes:-none})"
done
# Drawn, not blank: pixels of more than one colour, not all of them clear.
[ "$(icon_pixels | sort -u | wc -l)" -gt 2 ] || fail "the built-in icon is blank"
echo "WM_CLASS $class; built-in icon of $sizes"
stop

# An icon theme of the desktop's that has the program's icon: a blue square.
theme=$work/share/icons/hicolor
mkdir -p "$theme/32x32/apps"
cat >"$theme/index.theme" <<'THEME'
[Icon Theme]
Name=Hicolor
Directories=32x32/apps

[32x32/apps]
Size=32
Type=Fixed
THEME
cat >"$work/square.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="#2050c0"/></svg>
SVG
rsvg-convert --width=32 --height=32 --output="$theme/32x32/apps/$name.png" "$work/square.svg"
start "$work/share"
read_icon
[ "$(icon_sizes)" = "32x32 " ] || fail "the icon is not the theme's: pictures of $(icon_sizes)"
colours=$(icon_pixels | sort -u)
[ "$colours" = "$((0xff2050c0))" ] || fail "the icon is not the theme's blue square: colours $(head -c 200 <<<"$colours")"
echo "the theme's icon where the theme has one"
stop
