# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the release tests share. Sourced, not run.

fail() { echo "FAIL: $*"; exit 1; }

# clone_commit SOURCE FOLDER: a fresh clone of the commit SOURCE has checked
# out (its committed state: what a release is made from).
clone_commit() {
  local commit
  commit=$(git -C "$1" rev-parse HEAD)
  git clone --quiet --no-hardlinks "$1" "$2"
  git -C "$2" checkout --quiet --detach "$commit"
}

# release_files FOLDER: the files a release holds, one a line.
release_files() { (cd "$1" && ls -A); }

# check_release FOLDER [SHA256SUMS.asc]: the four packages and their checksums, which hold.
check_release() {
  local expected="SHA256SUMS${2:+
$2}
tavrek-editors-VERSION-windows-x64-setup.exe
tavrek-editors-VERSION-windows-x64.zip
tavrek-editors-VERSION.tar.gz
tavrek-editors_VERSION_amd64.deb"
  local listed
  listed=$(release_files "$1" | sed -E 's/[0-9]+\.[0-9]+\.[0-9]+/VERSION/')
  [ "$listed" = "$expected" ] || fail "the release in $1 holds: $(tr '\n' ' ' <<<"$listed")"
  (cd "$1" && sha256sum --check --quiet SHA256SUMS) || fail "the release's SHA256SUMS does not hold"
}
