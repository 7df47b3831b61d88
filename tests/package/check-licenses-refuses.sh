#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check of the Windows folder (packaging/windows/check-licenses.py,
# which make-packages runs before it makes a package): it passes a folder
# whose every program and DLL has its entry and licence files, in any folder
# and any case, and refuses, naming the file, a DLL or program without an
# entry, an entry whose licence file is missing, and a folder with no index.
# And make-licenses.py refuses a Qt source with third-party code that
# qt-third-party.txt does not place.
# Usage: check-licenses-refuses.sh SOURCE_DIR
set -euo pipefail
check=$1/packaging/windows/check-licenses.py
make=$1/packaging/windows/make-licenses.py
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

folder=$scratch/tavrek-editors-windows-x64
mkdir -p "$folder/licenses" "$folder/platforms"
touch "$folder/editor.exe" "$folder/Qt6Core.dll" "$folder/platforms/qwindows.dll" "$folder/COPYRIGHT.txt" \
  "$folder/licenses/GPL-3.0.txt" "$folder/licenses/Qt.txt"
cat >"$folder/licenses/README.txt" <<'INDEX'
The licences of everything in the folder above.

editor.exe
    The editor.
    Licence: ../COPYRIGHT.txt, GPL-3.0.txt

qt6core.dll, platforms/qwindows.dll
    Qt, any case.
    Licence: Qt.txt
INDEX
python3 "$check" "$folder" >/dev/null || fail "a folder whose every binary has its licence was refused"

# refused WORDS: the check fails, and its message holds WORDS.
refused() {
  local output
  if output=$(python3 "$check" "$folder" 2>&1); then fail "the check passed a folder where $1"; fi
  grep -qF -- "$1" <<<"$output" || fail "the check did not say \"$1\": $output"
  echo "refused: $output"
}
touch "$folder/libextra-1.dll"
refused "libextra-1.dll has no licence entry"
rm "$folder/libextra-1.dll"
mkdir "$folder/styles" && touch "$folder/styles/qwindowsvistastyle.dll"
refused "styles/qwindowsvistastyle.dll has no licence entry"
rm -r "$folder/styles"
touch "$folder/another-editor.exe"
refused "another-editor.exe has no licence entry"
rm "$folder/another-editor.exe"
rm "$folder/licenses/Qt.txt"
refused "platforms/qwindows.dll: its licence Qt.txt is not in the licenses folder"
touch "$folder/licenses/Qt.txt"
rm "$folder/COPYRIGHT.txt"
refused "editor.exe: its licence ../COPYRIGHT.txt is not in the licenses folder"
touch "$folder/COPYRIGHT.txt"
rm "$folder/licenses/README.txt"
refused "has no licenses/README.txt"

# A Qt source with an attribution that the list does not know.
qt=$scratch/qt-source
mkdir -p "$qt/src/3rdparty/newcodec" "$qt/LICENSES"
printf '{ "Id": "newcodec", "Name": "A new codec", "LicenseId": "MIT", "LicenseFile": "LICENSE" }\n' \
  >"$qt/src/3rdparty/newcodec/qt_attribution.json"
printf 'Version: 6.4.2+dfsg-10\n' >"$scratch/qt6-base.dsc"
printf 'editor.program=editor\n' >"$scratch/editors.txt"
if output=$(python3 "$make" "$folder" "$qt" "$scratch/qt6-base.dsc" 1.2.0 "$scratch/editors.txt" 2>&1); then
  fail "make-licenses.py took a Qt source with third-party code it does not place"
fi
grep -qF "qt-third-party.txt does not name: newcodec" <<<"$output" || fail "make-licenses.py said: $output"
echo "refused: $output"
echo "ok: the licence check refuses every binary without its licence"
