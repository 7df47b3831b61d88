#!/usr/bin/env bash
# The system calls of one race load and save and one treasury load and save:
# the floor, the calls such a transfer cannot do without, and each call that
# our file layer adds to it. Fails when a transfer makes other calls than the
# table below says, so that the table stays true to the code.
# Usage: syscalls.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/GAME.GAM"
"$build/demo/make-demo-game" "$game"

# Each transfer's calls in order; a call without a tag is the floor's.
#   stat:     the path is looked at before the open (a folder, a pipe or a device is refused unopened)
#   fstat:    the open file's identity and length
#   rollback: a field's old bytes, read before it is written (what a failed save puts back)
declare -A expected=(
  [load]="stat:newfstatat openat fstat:newfstatat pread64 pread64 close"
  [save]="stat:newfstatat openat fstat:newfstatat rollback:pread64 pwrite64 rollback:pread64 pwrite64
          rollback:pread64 pwrite64 fdatasync close"
  [treasury-load]="stat:newfstatat openat fstat:newfstatat pread64 close"
  [treasury-save]="stat:newfstatat openat fstat:newfstatat rollback:pread64 pwrite64 fdatasync close"
)

# Tags the calls between the two marker writes to descriptor -1, one a line:
# a stat of a path, an fstat of a descriptor, and a pread64 of exactly the
# bytes that the next call, a pwrite64, writes.
classify() {
  awk '
    /^write\(-1, "begin"/ { on = 1; next }
    /^write\(-1, "end"/ { on = 0 }
    !on { next }
    {
      call = $0; sub(/\(.*/, "", call)
      where = ""
      if (match($0, /, [0-9]+, [0-9]+\) +=/)) { where = substr($0, RSTART, RLENGTH); gsub(/[ )=]/, "", where) }
      tag = ""
      if (call == "newfstatat") tag = ($0 ~ /^newfstatat\(AT_FDCWD,/) ? "stat:" : "fstat:"
      calls[++n] = call; wheres[n] = where; tags[n] = tag
    }
    END {
      for (i = 1; i <= n; ++i) {
        if (calls[i] == "pread64" && calls[i + 1] == "pwrite64" && wheres[i] == wheres[i + 1]) tags[i] = "rollback:"
        print tags[i] calls[i]
      }
    }' "$1"
}

count() { tr ' ' '\n' <<<"$1" | grep -c "$2" || true; }

echo "System calls of one transfer (strace): the floor, then what our file layer adds to it"
status=0
for operation in load save treasury-load treasury-save; do
  strace -qq -o "$work/trace" "$build/bench/one-transfer" "$operation" "$game"
  calls=$(classify "$work/trace" | tr '\n' ' ' | sed 's/ $//')
  want=$(tr -s ' \n' '  ' <<<"${expected[$operation]}" | sed 's/^ //; s/ $//')
  if [ "$calls" != "$want" ]; then
    printf '  %-14s makes other calls than this table says:\n    made:     %s\n    expected: %s\n' \
      "$operation" "$calls" "$want"
    status=1
    continue
  fi
  floor=$(tr ' ' '\n' <<<"$calls" | grep -v ':' | tr '\n' ' ' | sed 's/ $//')
  printf '  %-14s %2d calls = floor %d (%s) + stat of the path %d + fstat %d + rollback reads %d\n' \
    "$operation" "$(wc -w <<<"$calls")" "$(wc -w <<<"$floor")" "$floor" \
    "$(count "$calls" '^stat:')" "$(count "$calls" '^fstat:')" "$(count "$calls" '^rollback:')"
done
exit $status
