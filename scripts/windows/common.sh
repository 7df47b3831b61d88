# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts in scripts/windows: what they install, where Qt for
# Windows is kept, how to find it and how to configure a build with it, and
# what every command shares (scripts/common.sh). Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

# Debian's packages that building, testing and packaging for Windows need,
# besides those that building for Linux needs (scripts/install-deps run).
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  wine64 wine fonts-wine
  nsis
  librsvg2-bin icoutils
  googletest
  xvfb xdotool python3 zip unzip
  dpkg-dev patch xz-utils
)

windows_source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
windows_cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrek-editors

# The Debian version of the host Qt (6.4.2+dfsg-10) and its upstream version (6.4.2).
qt_debian_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }
qt_upstream_version() { qt_debian_version | sed -e 's/^[0-9]*://' -e 's/[+~-].*//'; }
qt_windows_prefix() { echo "$windows_cache/qt-$(qt_upstream_version)-mingw64"; }
# Debian's source package of that version, as build-qt downloaded it and
# builds it: the .dsc, beside its tarballs (the Windows packages take Qt's
# licences from it, and a release publishes it).
qt_windows_source() { echo "$windows_cache/sources/qt6-base_$(qt_debian_version | sed 's/^[0-9]*://').dsc"; }

# Every wine the scripts start: 64-bit, quiet, no Mono or Gecko, and no menu
# builder: it would write menu entries, icons and file types of the prefix
# into the home folder of whoever runs it.
use_wine_prefix() {
  export WINEPREFIX
  WINEPREFIX=$(realpath -m "$1")
  export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# configure_windows_build FOLDER [CMAKE_OPTION...]: configures the editors'
# cross build for Windows in FOLDER, with Qt for Windows as build-qt made it
# (and the source it was built from, whose licences the packages carry).
configure_windows_build() {
  local folder=$1
  shift
  cmake -S "$windows_source_dir" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$windows_source_dir/cmake/MinGW64Toolchain.cmake" \
    -DWINDOWS_QT_PREFIX="$(qt_windows_prefix)" -DWINDOWS_QT_SOURCE="$(qt_windows_source)" "$@" >/dev/null
}
