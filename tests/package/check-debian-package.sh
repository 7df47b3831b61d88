#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder and checks its contents, its
# dependencies and, with lintian, its form.
# Usage: check-debian-package.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -B "$out" >/dev/null)
deb=$(ls "$out"/tavrek-editors_*.deb)

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/varnel ./usr/bin/coffrex \
            ./usr/share/applications/org.tavrekeditors.Varnel.desktop \
            ./usr/share/applications/org.tavrekeditors.Coffrex.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.tavrekeditors.Varnel.svg \
            ./usr/share/icons/hicolor/scalable/apps/org.tavrekeditors.Coffrex.svg \
            ./usr/share/metainfo/org.tavrekeditors.Varnel.metainfo.xml \
            ./usr/share/metainfo/org.tavrekeditors.Coffrex.metainfo.xml \
            ./usr/share/mime/packages/tavrek-saved-game.xml \
            ./usr/share/doc/tavrek-editors/copyright; do
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation; do
  grep -qxF "$package" <<<"$names" || fail "the package does not depend on $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tavrek-editors ] || fail "the package has another name"

# Unpacked, each desktop entry starts its program and its window appears.
dpkg-deb -x "$deb" "$out/root"
for entry in Varnel:"TAVREK2 Race Editor 1.2" Coffrex:"Tavrek Bucks"; do
  id=org.tavrekeditors.${entry%%:*}
  caption=${entry#*:}
  exec=$(sed -n 's/^Exec=//p' "$out/root/usr/share/applications/$id.desktop")
  "$here/../../scripts/with-xvfb" bash "$here/../smoke/window-on-xvfb.sh" "$out/root/usr/bin/$exec" "$caption" >/dev/null ||
    fail "$exec from the package's $id.desktop showed no window"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' || true
  lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian finds errors or warnings"
else
  echo "lintian is not installed: its checks were skipped"
fi
echo "ok: $(basename "$deb")"
