#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/release refuses, each with one clear line and no package: a
# checkout with uncommitted changes, a missing certificate file, a wrong
# certificate password, a wrong OpenPGP passphrase. Each is refused before
# anything is built.
# Usage: release-refusals.sh SOURCE_DIR WORK
set -euo pipefail
source=$1 work=$2
source "$(dirname "$0")/release-test-support.sh"
clone=$work/refused
keys=$work/refusal-keys
cleanup() {
  [ -d "$keys/gnupg" ] && GNUPGHOME=$keys/gnupg gpgconf --kill gpg-agent 2>/dev/null || true
  rm -rf "$clone" "$keys"
}
trap cleanup EXIT
cleanup
clone_commit "$source" "$clone"
mkdir -m 700 "$keys"
right="right password $RANDOM$RANDOM" wrong="wrong password $RANDOM$RANDOM"
echo "$right" >"$keys/password"
echo "$wrong" >"$keys/wrong-password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/key.pem" -out "$keys/cert.pem" -days 2 \
  -subj "/CN=Refusal test" 2>/dev/null
openssl pkcs12 -export -in "$keys/cert.pem" -inkey "$keys/key.pem" -out "$keys/cert.p12" -passout "file:$keys/password"
export GNUPGHOME=$keys/gnupg
mkdir -m 700 "$GNUPGHOME"
# The agent keeps no passphrase, so that the wrong one is really tried.
printf 'default-cache-ttl 0\nmax-cache-ttl 0\nallow-loopback-pinentry\n' >"$GNUPGHOME/gpg-agent.conf"
gpg --batch --pinentry-mode loopback --passphrase-file "$keys/password" --quick-generate-key "Refusal test <refusal@example.invalid>" ed25519 sign 1d 2>/dev/null

# refused EXPECTED_WORDS [VARIABLE=VALUE...]: scripts/release fails with
# one line that holds EXPECTED_WORDS, and leaves no package.
refused() {
  local words=$1; shift
  local status=0
  (cd "$clone" && env "$@" scripts/release) >"$work/refused.log" 2>&1 || status=$?
  [ $status -ne 0 ] || fail "scripts/release succeeded where it should refuse ($words)"
  local refusal
  refusal=$(grep '^scripts/release: ' "$work/refused.log" || true)
  [ "$(wc -l <<<"$refusal")" -eq 1 ] && grep -qF -- "$words" <<<"$refusal" ||
    { cat "$work/refused.log"; fail "no single line saying \"$words\""; }
  [ ! -e "$clone/build/release" ] || fail "a package was left after: $refusal"
  ! grep -qF -e "$right" -e "$wrong" "$work/refused.log" || fail "a password shows in the output"
  echo "refused: $refusal"
}

refused "no certificate file at $keys/missing.p12" RELEASE_CODESIGN_PKCS12=$keys/missing.p12 RELEASE_CODESIGN_PASSWORD_FILE=$keys/password
refused "does not open with the password" RELEASE_CODESIGN_PKCS12=$keys/cert.p12 RELEASE_CODESIGN_PASSWORD_FILE=$keys/wrong-password
refused "no password file" RELEASE_CODESIGN_PKCS12=$keys/cert.p12 RELEASE_CODESIGN_PASSWORD_FILE=$keys/missing-password
refused "a wrong passphrase" RELEASE_OPENPGP_KEY=refusal@example.invalid RELEASE_OPENPGP_PASSPHRASE_FILE=$keys/wrong-password
# A failed signature makes gpg delete the file it was writing: as root, that
# must never be a file of the system's.
[ -c /dev/null ] || fail "the refused signature deleted /dev/null"
echo "a local change" >>"$clone/README.md"
refused "uncommitted changes"
git -C "$clone" checkout --quiet README.md
echo "a new file" >"$clone/notes.txt"
refused "uncommitted changes"
