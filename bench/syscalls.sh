#!/usr/bin/env bash
# The system calls of one race load and save and one treasury load and save,
# each beside its floor: what such a transfer cannot do without.
# Usage: syscalls.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/GAME.GAM"
"$build/demo/make-demo-game" "$game"

declare -A floor=(
  [load]="openat newfstatat pread64 pread64 close"
  [save]="openat newfstatat pwrite64 pwrite64 pwrite64 fdatasync close"
  [treasury-load]="openat newfstatat pread64 close"
  [treasury-save]="openat newfstatat pwrite64 fdatasync close"
)
echo "System calls of one transfer (strace), beside the floor:"
for operation in load save treasury-load treasury-save; do
  strace -qq -o "$work/trace" "$build/bench/one-transfer" "$operation" "$game"
  # The calls between the two marker writes to descriptor -1.
  calls=$(awk '/^write\(-1, "begin"/{on=1; next} /^write\(-1, "end"/{on=0} on {sub(/\(.*/, ""); print}' "$work/trace" |
          tr '\n' ' ' | sed 's/ $//')
  extra=$(comm -23 <(tr ' ' '\n' <<<"$calls" | sort) <(tr ' ' '\n' <<<"${floor[$operation]}" | sort) | tr '\n' ' ')
  printf '  %-14s %d calls (floor %d): %s\n' "$operation" "$(wc -w <<<"$calls")" "$(wc -w <<<"${floor[$operation]}")" "$calls"
  [ -z "$extra" ] || printf '  %-14s beyond the floor: %s\n' "" "$extra"
done
