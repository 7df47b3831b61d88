#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/release refuses, each with one clear line and no package: a
# checkout with uncommitted changes, a missing certificate file, a wrong
# certificate password, a wrong OpenPGP passphrase (with the user's agent
# cold, and warm with the right one), a key name that two keys share, a
# temporary folder too long a path for its own agent's sockets. Each is
# refused before anything is built, and leaves no keyring or agent of its own.
# Usage: release-refusals.sh SOURCE_DIR WORK
set -euo pipefail
source=$1 work=$2
source "$(dirname "$0")/release-test-support.sh"
clone=$work/refused
keys=$work/refusal-keys
# The releases' TMPDIR, of a short path wherever the checkout is: the
# release's own agent keeps its sockets there.
scratch=$(mktemp -d)
cleanup() {
  local home
  for home in "$keys/gnupg" "$keys/warm-gnupg"; do
    [ -d "$home" ] && GNUPGHOME=$home gpgconf --kill gpg-agent 2>/dev/null || true
  done
  rm -rf "$clone" "$keys" "$scratch" "${long:-}"
}
trap cleanup EXIT
rm -rf "$clone" "$keys"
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
  (cd "$clone" && env TMPDIR="$scratch" "$@" scripts/release) >"$work/refused.log" 2>&1 || status=$?
  [ $status -ne 0 ] || fail "scripts/release succeeded where it should refuse ($words)"
  local refusal
  refusal=$(grep '^scripts/release: ' "$work/refused.log" || true)
  [ "$(wc -l <<<"$refusal")" -eq 1 ] && grep -qF -- "$words" <<<"$refusal" ||
    { cat "$work/refused.log"; fail "no single line saying \"$words\""; }
  [ ! -e "$clone/build/release" ] || fail "a package was left after: $refusal"
  ! grep -qF -e "$right" -e "$wrong" "$work/refused.log" || fail "a password shows in the output"
  [ -z "$(ls -A "$scratch")" ] || fail "a keyring was left after: $refusal"
  ! pgrep -f "$scratch/" >/dev/null || fail "the release's own gpg-agent runs on after: $refusal"
  echo "refused: $refusal"
}

refused "no certificate file at $keys/missing.p12" RELEASE_CODESIGN_PKCS12=$keys/missing.p12 RELEASE_CODESIGN_PASSWORD_FILE=$keys/password
refused "does not open with the password" RELEASE_CODESIGN_PKCS12=$keys/cert.p12 RELEASE_CODESIGN_PASSWORD_FILE=$keys/wrong-password
refused "no password file" RELEASE_CODESIGN_PKCS12=$keys/cert.p12 RELEASE_CODESIGN_PASSWORD_FILE=$keys/missing-password
refused "a wrong passphrase" RELEASE_OPENPGP_KEY=refusal@example.invalid RELEASE_OPENPGP_PASSPHRASE_FILE=$keys/wrong-password

# The user's agent warm: it has just signed with the right passphrase and
# keeps it (as it does by default), so that it would sign again unasked.
warm=$keys/warm-gnupg
mkdir -m 700 "$warm"
GNUPGHOME=$warm gpg --batch --pinentry-mode loopback --passphrase-file "$keys/password" \
  --quick-generate-key "Warm agent test <warm@example.invalid>" ed25519 sign 1d 2>/dev/null
GNUPGHOME=$warm gpg --batch --pinentry-mode loopback --passphrase-file "$keys/password" --local-user warm@example.invalid \
  --detach-sign <<<"warming" >"$keys/warming.sig"
GNUPGHOME=$warm gpg --batch --pinentry-mode error --local-user warm@example.invalid --detach-sign <<<"warm?" \
  >"$keys/warm.sig" 2>/dev/null || fail "the agent does not keep the passphrase: this case would not be warm"
refused "a wrong passphrase" GNUPGHOME="$warm" RELEASE_OPENPGP_KEY=warm@example.invalid \
  RELEASE_OPENPGP_PASSPHRASE_FILE=$keys/wrong-password
GNUPGHOME=$warm gpg --batch --pinentry-mode error --local-user warm@example.invalid --detach-sign <<<"still warm?" \
  >"$keys/warm.sig" 2>/dev/null || fail "the release cooled the user's agent instead of keeping out of it"

# A temporary folder whose path leaves no room for the agent's sockets, with
# the right passphrase: refused for the path, not for the passphrase (where
# the system keeps the agents' sockets in a folder of its own, there is no
# such folder).
long=$scratch-$(printf 'folder-%.0s' {1..12})
if [ "$(GNUPGHOME=$long/home gpgconf --list-dirs socketdir)" = "$long/home" ]; then
  mkdir "$long"
  refused "too long a path for its gpg-agent's sockets" TMPDIR="$long" RELEASE_OPENPGP_KEY=refusal@example.invalid \
    RELEASE_OPENPGP_PASSPHRASE_FILE=$keys/password
  rmdir "$long" || fail "the refused release left a keyring in $long"
else
  echo "not tried: this system keeps gpg-agent's sockets in a folder of its own"
fi

# A name that two secret keys share names neither.
gpg --batch --pinentry-mode loopback --passphrase-file "$keys/password" \
  --quick-generate-key "Refusal test, second key <refusal@example.invalid>" ed25519 sign 1d 2>/dev/null
refused "RELEASE_OPENPGP_KEY names 2 secret keys" RELEASE_OPENPGP_KEY=refusal@example.invalid \
  RELEASE_OPENPGP_PASSPHRASE_FILE=$keys/password
# A failed signature makes gpg delete the file it was writing: as root, that
# must never be a file of the system's.
[ -c /dev/null ] || fail "the refused signature deleted /dev/null"
echo "a local change" >>"$clone/README.md"
refused "uncommitted changes"
git -C "$clone" checkout --quiet README.md
echo "a new file" >"$clone/notes.txt"
refused "uncommitted changes"
