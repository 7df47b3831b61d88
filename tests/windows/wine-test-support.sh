# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that run Windows programs under wine share: waiting for an
# event, a private X server, a wine prefix of the test's own that leaves
# nothing behind, windows found by caption, and a folder's state to compare.
# Sourced, not run; the test sets work= (its scratch folder) first, and calls
# cleanup_wine_test from its EXIT trap.
windows_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows" && pwd)
source "$windows_scripts/common.sh"  # use_wine_prefix, start_xvfb
source "$windows_scripts/../editors.sh"

# A step that fails without calling fail (a command that set -e stops on)
# still says which it was, and where.
set -E
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: \"$BASH_COMMAND\" ended with $?"' ERR

# A wait ends when its event happens; this limit only catches a hang (a
# loaded machine with two cores is slow, never this slow).
hang_limit=240

# A failure shows what the test keeps in the file failure_details, if any
# (a program's output, say).
failure_details=""
fail() {
  echo "FAIL: $*"
  [ -n "$failure_details" ] && [ -s "$failure_details" ] && cat "$failure_details"
  exit 1
}

# wait_until DESCRIPTION COMMAND...: runs COMMAND until it succeeds. While
# watched_pid is set, that process ending first is a failure too.
watched_pid=""
wait_until() {
  local description=$1; shift
  local started=$SECONDS
  until "$@"; do
    if [ -n "$watched_pid" ] && ! kill -0 "$watched_pid" 2>/dev/null; then
      fail "$description: the program exited before"
    fi
    [ $((SECONDS - started)) -lt $hang_limit ] || fail "$description: not within $hang_limit s"
    sleep 0.1
  done
  # Long waits shown, to see how slow a loaded machine is.
  [ $((SECONDS - started)) -lt 10 ] || echo "(waited $((SECONDS - started)) s for $description)"
}
program_has_exited() { ! kill -0 "$1" 2>/dev/null; }

# new_wine_prefix FOLDER: a fresh prefix of the test's own (WINEPREFIX is set),
# removed by cleanup_wine_test with the folder its wine server used in /tmp.
wine_prefixes=()
new_wine_prefix() {
  local prefix=$1
  forget_wine_prefix "$prefix"
  wine_prefixes+=("$prefix")
  bash "$windows_scripts/wine-prefix" "$prefix"
  use_wine_prefix "$prefix"
}
# end_wine_programs PREFIX: ends the prefix's programs and waits until its
# wine server has gone, so that the next program of the prefix starts a
# server and a desktop process of its own (on its own X display), not one
# that is still ending.
end_wine_programs() {
  WINEPREFIX=$1 wineserver -k 2>/dev/null || true
  local status=0
  WINEPREFIX=$1 timeout "$hang_limit" wineserver -w 2>/dev/null || status=$?
  [ "$status" -ne 124 ] || echo "the wine server of $1 did not end within $hang_limit s" >&2
}
# wait_for_wine_programs: waits until the programs of the prefix (WINEPREFIX)
# have all ended by themselves, and so its wine server: an uninstaller's
# removal of its own file, which can only come after it has ended, is done.
wait_for_wine_programs() {
  local status=0
  timeout "$hang_limit" wineserver -w || status=$?
  [ $status -eq 0 ] || fail "the programs of the prefix did not end within $hang_limit s"
}
# Ends a prefix's programs and its wine server, and removes the server's
# folder (Debian's wine names it, under the temporary folder, in the prefix).
end_wine_server() {
  local prefix=$1
  [ -d "$prefix" ] || return 0
  end_wine_programs "$prefix"
  if [ -f "$prefix/wineserver" ]; then
    local server_folder
    server_folder=$(cat "$prefix/wineserver")
    if [[ $server_folder == wine-* ]]; then rm -rf "${TMPDIR:-/tmp}/$server_folder"; fi
  fi
}
forget_wine_prefix() {
  end_wine_server "$1"
  rm -rf "$1" "$1.lock"
}

end_wine_prefixes() {
  local prefix
  for prefix in "${wine_prefixes[@]}"; do forget_wine_prefix "$prefix"; done
}
cleanup_wine_test() {
  end_wine_prefixes
  stop_xvfb
  rm -rf "$work"
}

# A test of one program in a prefix it is given (WINEPREFIX_TO_CHECK), run
# in the background as program_pid: its EXIT trap. The program and every
# wine process of the prefix are ended, and gone before the next test's
# program starts, so that it gets a desktop process on its own X display.
program_pid=""
end_program_test() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  end_wine_programs "$WINEPREFIX_TO_CHECK"
  cleanup_wine_test
}

# windows_captioned CAPTION: every visible window captioned exactly so, one
# per line (none: nothing). Fails when xdotool could not tell: a window that
# goes away while xdotool looks through the windows stops it with an X error
# (BadWindow), and wine's short-lived windows do that now and then.
windows_captioned() {
  local found status=0
  found=$(xdotool search --onlyvisible --name "^$1\$" 2>&1) || status=$?
  # Window ids only, and "none found" is an exit code of 1 with no words.
  grep -qv '^[0-9]*$' <<<"$found" && return 2
  case $status in
    0) printf '%s\n' "$found" ;;
    1) [ -z "$found" ] || return 2 ;;
    *) return 2 ;;
  esac
}
# window_captioned CAPTION: the first of them, printed; fails when there is
# none, or when xdotool could not tell.
window_captioned() {
  local found
  found=$(windows_captioned "$1") && [ -n "$found" ] && head -n 1 <<<"$found"
}
has_window() { window_captioned "$1" >/dev/null; }
has_no_window() { local found; found=$(windows_captioned "$1") && [ -z "$found" ]; }

# focus_window CAPTION: waits for the window and gives it the keyboard (its
# id in window=); keys sent afterwards reach it in order.
window=""
focus_window() { wait_until "a window captioned \"$1\" taking the focus" focused_on "$1"; }
focused_on() { window=$(window_captioned "$1") && timeout "$hang_limit" xdotool windowfocus --sync "$window" 2>/dev/null; }

# folder_state FOLDER: every file's and link's path, size, time and SHA-256,
# and every folder's path: what "unchanged, byte for byte" compares. (Not
# the folders' own times, which change when a file in them is renamed and
# renamed back.)
folder_state() {
  (cd "$1" && find . -type d | sort && find . ! -type d -printf '%p %s %T@\n' | sort &&
    find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

# start_menu_entries BUILD: the Start-menu entry of each editor that the
# build lists, one a line: its title, as a link.
start_menu_entries() {
  local programs program
  programs=$(editors "$1/editors.txt") || return 1
  for program in $programs; do echo "$(editor_fact "$1/editors.txt" "$program" title).lnk"; done
}

# find_packages FOLDER: the zip and the installer under test, as zip= and setup=.
find_packages() {
  zip=$(ls "$1"/tavrek-editors-*-windows-x64.zip)
  setup=$(ls "$1"/tavrek-editors-*-windows-x64-setup.exe)
}

# Where the installer lists the install among the installed programs.
uninstall_subkey='Software\Microsoft\Windows\CurrentVersion\Uninstall\TavrekEditors'
uninstall_key="HKCU\\$uninstall_subkey"

# run_registered RUN_REGISTERED VALUE: runs the command line of the entry's
# VALUE (UninstallString, QuietUninstallString) whole, as a package manager
# does, and ends with its exit code. Needs run=.
run_registered() { "${run[@]}" "$1" "$uninstall_subkey" "$2"; }

# drive_state: every path on the prefix's drive C:, one a line: what "left
# no file and no folder behind" compares.
drive_state() { (cd "$WINEPREFIX/drive_c" && find . | sort); }

# install_earlier TARGET INSTALLED: a silent first install into TARGET
# (INSTALLED: that folder as Linux sees it), every file of it marked as an
# earlier install's, and menu= its Start-menu folder. Needs run= and setup=.
install_earlier() {
  installed=$2
  "${run[@]}" "$setup" /S "/D=$1" || fail "the first install ended with $?"
  mark_as_earlier_install "$installed"
  menu=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/TAVREK Editors' -type d -print -quit)
  [ -n "$menu" ] || fail "no Start-menu folder after the first install"
}
# The install as a whole, to compare: its files, its Start-menu entries and
# its entry among the installed programs.
install_state() { folder_state "$installed"; folder_state "$menu"; "${run[@]}" reg query "$uninstall_key"; }

# mark_as_earlier_install FOLDER: every file of an install made unlike what
# the installer writes, so that a replaced one shows: the programs and DLLs
# still load with bytes after their end; the uninstaller, which checks its
# own bytes, only gets an old time.
earlier_install_date=2001-02-03
mark_as_earlier_install() {
  local file
  while IFS= read -r -d '' file; do
    [ "$(basename "$file")" = Uninstall.exe ] || printf 'from the earlier install' >>"$file"
    touch --date=$earlier_install_date "$file"
  done < <(find "$1" -type f -print0)
}

# installed_as FOLDER INSTALLED: INSTALLED holds exactly FOLDER's files, with
# the same bytes, and the uninstaller.
installed_as() {
  [ "$(cd "$2" && find . -type f ! -name Uninstall.exe | sort)" = "$(cd "$1" && find . -type f | sort)" ] || return 1
  local file
  while IFS= read -r file; do cmp -s "$1/$file" "$2/$file" || return 1; done < <(cd "$1" && find . -type f)
  [ -f "$2/Uninstall.exe" ]
}
