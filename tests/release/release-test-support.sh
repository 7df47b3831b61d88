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

# new_gnupg_home FOLDER: makes an empty gpg home for a test and prints its
# path: FOLDER, unless the agent's socket there would have a longer path
# than a Unix socket may (107 bytes), then a private folder in /tmp. The
# test removes it, as it removes FOLDER.
new_gnupg_home() {
  local home=$1 socket_tail=/S.gpg-agent.browser
  if [ $((${#home} + ${#socket_tail})) -le 107 ]; then
    mkdir -m 700 "$home"
  else
    home=$(mktemp -d /tmp/tavrek-release-test-gnupg.XXXXXX)
  fi
  echo "$home"
}

# release_files FOLDER: the files a release holds, one a line.
release_files() { (cd "$1" && LC_ALL=C ls -A); }

# check_release FOLDER [SHA256SUMS.asc]: the packages in a clone's
# build/release and their checksums, which hold, every name with the version
# of the clone's CMakeLists.txt (the Debian ones with the revision of
# debian/changelog's top entry, whose version it must be).
check_release() {
  local version debian
  version=$(sed -n 's/^project(TavrekEditors VERSION \([0-9.]*\) .*/\1/p' "$1/../../CMakeLists.txt")
  debian=$(dpkg-parsechangelog -l "$1/../../debian/changelog" -SVersion)
  [ "${debian%-*}" = "$version" ] || fail "debian/changelog names $debian, CMakeLists.txt $version"
  local expected="SHA256SUMS${2:+
$2}
tavrek-editors-$version-windows-x64-qt-source.tar
tavrek-editors-$version-windows-x64-setup.exe
tavrek-editors-$version-windows-x64.zip
tavrek-editors-$version.tar.gz
tavrek-editors-dbgsym_${debian}_amd64.deb
tavrek-editors_$debian.debian.tar.xz
tavrek-editors_$debian.dsc
tavrek-editors_${debian}_amd64.deb
tavrek-editors_$version.orig.tar.gz"
  local listed
  listed=$(release_files "$1")
  [ "$listed" = "$expected" ] || fail "the release in $1 holds: $(tr '\n' ' ' <<<"$listed")"
  (cd "$1" && sha256sum --check --quiet SHA256SUMS) || fail "the release's SHA256SUMS does not hold"
  [ "$(cut -d' ' -f3 "$1/SHA256SUMS" | sort)" = "$(release_files "$1" | grep -v '^SHA256SUMS' | sort)" ] ||
    fail "SHA256SUMS does not list every package of the release"
}
