#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release signed with a throwaway self-signed code-signing certificate
# and OpenPGP key made here: both programs, every DLL, the installer and the
# uninstaller it installs verify with osslsigncode, SHA256SUMS with gpg as a
# signature of that key; the release's own keyring and agent are gone
# afterwards; neither the passwords nor the keys appear in the output or in
# any package. The installed folder has every licence, and its uninstall
# entry names the version.
# Usage: release-signed.sh SOURCE_DIR WORK BUILD_DIR
set -euo pipefail
source=$1 work=$2 build=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/release-test-support.sh"
source "$here/../windows/wine-test-support.sh"  # a wine prefix of its own
keys=$work/keys
rm -rf "$keys" "$work/signed"
mkdir -p "$keys" "$work/signed"
chmod 700 "$keys"
codesign_password="throwaway code-signing password $RANDOM$RANDOM"
openpgp_passphrase="throwaway OpenPGP passphrase $RANDOM$RANDOM"
printf '%s\n' "$codesign_password" >"$keys/codesign-password"
printf '%s\n' "$openpgp_passphrase" >"$keys/openpgp-passphrase"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/codesign-key.pem" -out "$keys/codesign.pem" -days 2 \
  -subj "/CN=Release test signer" -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" 2>/dev/null
openssl pkcs12 -export -in "$keys/codesign.pem" -inkey "$keys/codesign-key.pem" -out "$keys/codesign.p12" \
  -passout "file:$keys/codesign-password"
export GNUPGHOME=$keys/gnupg
mkdir -m 700 "$GNUPGHOME"
printf 'allow-loopback-pinentry\n' >"$GNUPGHOME/gpg-agent.conf"
gpg --batch --pinentry-mode loopback --passphrase-file "$keys/openpgp-passphrase" \
  --quick-generate-key "Release test <release-test@example.invalid>" ed25519 sign 1d 2>/dev/null

fingerprint=$(gpg --batch --with-colons --list-secret-keys release-test@example.invalid | awk -F: '$1 == "fpr" { print $10; exit }')

clone=$work/first
# The release's TMPDIR, of a short path wherever the checkout is: its own
# agent keeps its sockets there.
signed_tmp=$(mktemp -d)
(cd "$clone" && TMPDIR=$signed_tmp RELEASE_CODESIGN_PKCS12=$keys/codesign.p12 \
  RELEASE_CODESIGN_PASSWORD_FILE=$keys/codesign-password \
  RELEASE_OPENPGP_KEY=release-test@example.invalid RELEASE_OPENPGP_PASSPHRASE_FILE=$keys/openpgp-passphrase \
  scripts/release) >"$work/signed.log" 2>&1 || { tail -n 40 "$work/signed.log"; fail "the signed release failed"; }
released=$clone/build/release
check_release "$released" SHA256SUMS.asc
signer=$(gpg --batch --status-fd 1 --verify "$released/SHA256SUMS.asc" "$released/SHA256SUMS" 2>"$work/gpg.log" |
  awk '$2 == "VALIDSIG" { print $NF }') || true
[ "$signer" = "$fingerprint" ] || { cat "$work/gpg.log"; fail "SHA256SUMS.asc does not verify as a signature of $fingerprint"; }
# The release's own keyring went with it, and so did its agent.
[ -z "$(ls -A "$signed_tmp")" ] || fail "the signed release left $(ls "$signed_tmp") behind"
! pgrep -f "$signed_tmp/" >/dev/null || fail "the release's own gpg-agent is still running"
rmdir "$signed_tmp"

verify() {
  osslsigncode verify -CAfile "$keys/codesign.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log"; fail "$(basename "$1") carries no valid signature"; }
}
setup=$(ls "$released"/tavrek-editors-*-windows-x64-setup.exe)
zip=$(ls "$released"/tavrek-editors-*-windows-x64.zip)
verify "$setup"
unzip -q "$zip" -d "$work/signed"
folder=$work/signed/$(basename "$zip" .zip)
mapfile -t binaries < <(find "$folder" -type f \( -name '*.exe' -o -name '*.dll' \) | sort)
printf '%s\n' "${binaries[@]}" | grep -q '/platforms/qwindows\.dll$' || fail "no platforms/qwindows.dll in the zip"
for binary in "${binaries[@]}"; do verify "$binary"; done
# The uninstaller is made inside the installer: installed to be looked at.
prefix=$build/wineprefix-signed-release
cleanup() {
  gpgconf --kill gpg-agent 2>/dev/null || true
  forget_wine_prefix "$prefix"
}
forget_wine_prefix "$prefix"
trap cleanup EXIT
bash "$windows_scripts/wine-run" "$prefix" "" "$setup" /S '/D=C:\Signed' ||
  fail "the signed installer did not install"
verify "$prefix/drive_c/Signed/Uninstall.exe"
/usr/bin/python3 "$clone/packaging/windows/check-licenses.py" "$prefix/drive_c/Signed" >/dev/null ||
  fail "the installed folder lacks a licence"
# The uninstall entry names the version of the release.
version=$(basename "$zip" -windows-x64.zip)
version=${version#tavrek-editors-}
use_wine_prefix "$prefix"
entry=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TavrekEditors' /v DisplayVersion 2>/dev/null | tr -d '\r')
grep -qE "DisplayVersion +REG_SZ +$version\$" <<<"$entry" || fail "the uninstall entry says: $entry (the release is $version)"

# Nothing secret in the output or the packages (the zip's and the
# installer's contents are compressed: the programs are looked at unpacked).
for secret in "$codesign_password" "$openpgp_passphrase" "PRIVATE KEY"; do
  if grep -rqF -- "$secret" "$work/signed.log" "$released" "$work/signed" "$prefix/drive_c/Signed"; then
    fail "a password or key shows in the output or a package"
  fi
done
key_bytes=$(openssl pkey -in "$keys/codesign-key.pem" -outform DER | xxd -p | tr -d '\n' | cut -c 1-64)
for file in "$released"/* "$work/signed"/*/* "$prefix/drive_c/Signed"/*; do
  [ -f "$file" ] || continue
  ! xxd -p "$file" | tr -d '\n' | grep -qF "$key_bytes" || fail "$(basename "$file") holds the signing key"
done
rm -rf "$keys" "$work/signed"
echo "signed: the ${#binaries[@]} programs and DLLs, the installer and its uninstaller verify with osslsigncode, SHA256SUMS with gpg as $fingerprint's; no secret in the output or a package"
