#!/usr/bin/env bash
# Makes the portable zip and the installer, checks the zip's folder, installs
# silently into a scratch folder of a fresh wine prefix, checks the Start-menu
# entries and the entry among the installed programs, runs both programs from
# where the installer put them (without any DLL from the build), and
# uninstalls silently. Usage: installer-under-wine.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
fail() { echo "FAIL: $*"; exit 1; }
cmake --build "$build" --target windows-packages >/dev/null
zip=$(ls "$build"/packages/tavrek-editors-*-windows-x64.zip)
setup=$(ls "$build"/packages/tavrek-editors-*-windows-x64-setup.exe)

prefix=$build/wineprefix-installer
rm -rf "$prefix" "$prefix.lock"
run=(bash "$source/scripts/windows/wine-run" "$prefix" "")
export WINEPREFIX=$prefix WINEDEBUG=-all
"${run[@]}" cmd /c exit 0 >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/editors-installer-XXXXXX")
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
bash "$source/tests/windows/check-program-folder.sh" "$work/$(basename "$zip" .zip)" "$prefix/drive_c/windows/system32"

target='C:\scratch\TavrekEditors'
installed=$prefix/drive_c/scratch/TavrekEditors
"${run[@]}" "$setup" /S "/D=$target"
[ -f "$installed/Uninstall.exe" ] || fail "nothing installed in $target"
bash "$source/tests/windows/check-program-folder.sh" "$installed" "$prefix/drive_c/windows/system32"
menu=$(find "$prefix/drive_c/users" -path '*Start Menu/Programs/TAVREK Editors' -type d)
[ -n "$menu" ] || fail "no Start-menu folder"
for entry in "TAVREK2 Race Editor.lnk" "TAVREK Bucks.lnk"; do [ -f "$menu/$entry" ] || fail "no Start-menu entry $entry"; done
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TavrekEditors'
uninstall=$("${run[@]}" reg query "$key" /v UninstallString || true)
grep -qF "$target\\Uninstall.exe" <<<"$uninstall" ||
  fail "no uninstaller among the installed programs"

# The installer ran with no display, and so did the desktop process that it
# started, which every later program of the prefix would share (with no
# window made for any of them): end it, so that the programs' own display
# goes to the next one.
wineserver -k 2>/dev/null || true
for kind in race treasury; do
  program=$installed/varnel.exe; [ $kind = treasury ] && program=$installed/coffrex.exe
  WINEPREFIX_TO_CHECK=$prefix bash "$source/tests/windows/program-under-wine.sh" $kind "$program" "${run[@]}"
done

"${run[@]}" "$target\\Uninstall.exe" /S
# The uninstaller goes on from a copy of itself in the temporary folder.
for _ in $(seq 300); do [ -e "$installed" ] || break; sleep 0.1; done
[ -e "$installed" ] && fail "the uninstaller left $target: $(cd "$installed" && find . | tr '\n' ' ')"
[ -e "$menu" ] && fail "the uninstaller left the Start-menu folder"
"${run[@]}" reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left its entry among the installed programs"
wineserver -k 2>/dev/null || true
rm -rf "$prefix" "$prefix.lock"
echo "installed, started both programs from the installed folder, uninstalled"
