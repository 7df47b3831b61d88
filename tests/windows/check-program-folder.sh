#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Windows program folder: it holds every editor's program (as
# EDITORS_LIST, a build's editors.txt, lists them) and exactly the DLLs and
# plugins they load (each DLL imported by a program, a plugin or another DLL
# of the folder; each import found in the folder or in Windows itself),
# stripped of symbols, each with its licence in the licenses folder.
# Usage: check-program-folder.sh FOLDER SYSTEM32 EDITORS_LIST
set -euo pipefail
folder=$1 system32=$2 list=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/editors.sh"
objdump=x86_64-w64-mingw32-objdump
fail() { echo "FAIL: $*"; exit 1; }

programs=$(editors "$list")
for program in $programs; do [ -f "$folder/$program.exe" ] || fail "no $program.exe"; done
[ -f "$folder/platforms/qwindows.dll" ] || fail "no platforms/qwindows.dll"

imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
lower() { tr '[:upper:]' '[:lower:]'; }
# Listed once: a "grep -q" at the end of a pipe would stop it early, and
# with pipefail the pipe's broken writer would make a found name look missing.
system_dlls=$(ls "$system32" | lower)

# Every import of the programs and plugins, and of the DLLs they reach.
declare -A needed=()
queue=("$folder"/*.exe "$folder"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
  binary=${queue[0]}; queue=("${queue[@]:1}")
  for dll in $(imports "$binary"); do
    key=$(echo "$dll" | lower)
    [ -n "${needed[$key]:-}" ] && continue
    if [ -f "$folder/$dll" ]; then
      needed[$key]=folder
      queue+=("$folder/$dll")
    elif [[ $key == api-ms-win-* || $key == ext-ms-* ]] || grep -qxF "$key" <<<"$system_dlls"; then
      needed[$key]=system  # API sets are Windows' own names, resolved by its loader
    else
      fail "$(basename "$binary") imports $dll, which is neither in the folder nor in Windows"
    fi
  done
done
for dll in "$folder"/*.dll; do
  key=$(basename "$dll" | lower)
  [ "${needed[$key]:-}" = folder ] || fail "$(basename "$dll") is in the folder but nothing loads it"
done
# Stripped: stripping again takes nothing more away.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for binary in "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll; do
  # The installer's uninstaller carries its data after its code.
  [ "$(basename "$binary")" = Uninstall.exe ] && continue
  x86_64-w64-mingw32-strip --strip-unneeded -o "$scratch/again" "$binary"
  [ "$(stat -c %s "$scratch/again")" -eq "$(stat -c %s "$binary")" ] || fail "$(basename "$binary") is not stripped"
done
/usr/bin/python3 "$here/../../packaging/windows/check-licenses.py" "$folder" >/dev/null ||
  fail "a program or DLL of the folder has no licence"
echo "the folder holds every editor's program ($(echo $programs)) and only what they load, each with its licence: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
