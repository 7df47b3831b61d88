#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch folder and checks what a desktop finds
# there: every editor's program (as the build lists them), a valid desktop
# entry, icon, AppStream file and manual page for each, and that each desktop
# entry really starts its program.
# Usage: check-installed-tree.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/editors.sh"
list=$build/editors.txt
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
fail() { echo "FAIL: $*"; exit 1; }

check_app() {
  local id=$1 program=$2 name=$3 caption=$4
  local entry="$usr/share/applications/$id.desktop"
  local metainfo="$usr/share/metainfo/$id.metainfo.xml"
  [ -x "$usr/bin/$program" ] || fail "bin/$program is missing"
  [ -f "$entry" ] || fail "$id.desktop is missing"
  [ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon $id.svg is missing"
  [ -f "$metainfo" ] || fail "$id.metainfo.xml is missing"
  [ -f "$usr/share/man/man1/$program.1.gz" ] || fail "the manual page of $program is missing"

  desktop-file-validate "$entry" | grep -v 'more than one main category' || true
  desktop-file-validate "$entry" >/dev/null || fail "$id.desktop does not validate"
  appstreamcli validate --no-net --no-color "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"; fail "$id.metainfo.xml does not validate"; }

  grep -qx "Name=$name" "$entry" || fail "$id.desktop is not named $name"
  grep -qx "Categories=Game;Utility;" "$entry" || fail "$id.desktop has other categories"
  grep -qx "Icon=$id" "$entry" || fail "$id.desktop names another icon"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$id.metainfo.xml launches something else"
  # The programs take no arguments, so the entry passes none.
  local exec
  exec=$(sed -n 's/^Exec=//p' "$entry")
  [ "$exec" = "$program" ] || fail "$id.desktop runs '$exec'"

  # Started as the desktop would start it: the Exec line, found on the PATH.
  PATH="$usr/bin:$PATH" "$here/../../scripts/with-xvfb" \
    bash "$here/../smoke/window-on-xvfb.sh" "$(PATH="$usr/bin:$PATH" command -v "$exec")" "$caption" \
    >/dev/null || fail "$exec from $id.desktop showed no window captioned $caption"
  echo "ok: $id"
}

programs=$(editors "$list")
for program in $programs; do
  check_app "$(editor_fact "$list" "$program" id)" "$program" "$(editor_fact "$list" "$program" title)" \
    "$(editor_fact "$list" "$program" caption)"
done

# The saved game's type: the MIME database takes it in, and knows a saved
# game by its name in any case.
mime="$usr/share/mime/packages/tavrek-saved-game.xml"
[ -f "$mime" ] || fail "the saved game's MIME type is missing"
cp -r "$usr/share/mime" "$root/mime-check"
update-mime-database "$root/mime-check" || fail "the MIME database does not take tavrek-saved-game.xml"
grep -qx 'application/x-tavrek-saved-game:\*\.gam' <(cut -d: -f2- "$root/mime-check/globs2") ||
  fail "the MIME database does not know *.gam as a saved game"
rm -rf "$root/mime-check"
echo "ok: the saved game's MIME type"

# Nothing else is installed: no test, demo or development files.
unexpected=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin/('"$(paste -s -d '|' <<<"$programs")"')|share/(applications|metainfo|icons/hicolor/scalable/apps|man/man1|doc/tavrek-editors|mime/packages)/)' || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"
