#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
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
#   path:     a handle that opens nothing (O_PATH), its fstat and its close: what
#             the path leads to is looked at before anything is opened (a folder,
#             a pipe or a device is refused unopened), and the file opened is
#             that same one, through the handle
#   volume:   a statfs of the open file's file system: on an overlay a birth
#             time does not tell a file (copying it up gives it a new one)
#   lock:     a save's lock on the whole file, which another save waits for
#   which:    a statx of the open file: which file it is (device, inode, birth
#             time) and how it stands (change time, length)
#   race:     the race's own bytes beyond the floor: a load reads both markers
#             too, and a save reads the name, the record and both markers again
#             (under its lock) and writes only while they are as loaded
#   rollback: a field's old bytes, read before it is written (what a failed save puts back)
#   reach:    a statx just before each write: the file still reaches past the field
#   left:     a statx before a save's close: the file as the save left it, for
#             the next save and for an undo after a failed close
declare -A expected=(
  [load]="path:openat path:newfstatat openat path:close volume:fstatfs which:statx
          pread64 race:pread64 pread64 race:pread64 close"
  [save]="path:openat path:newfstatat openat path:close volume:fstatfs lock:fcntl which:statx
          race:pread64 race:pread64 race:pread64 race:pread64 rollback:pread64 reach:statx pwrite64 rollback:pread64 reach:statx pwrite64
          rollback:pread64 reach:statx pwrite64 fdatasync left:statx close"
  [treasury-load]="path:openat path:newfstatat openat path:close volume:fstatfs which:statx pread64 close"
  [treasury-save]="path:openat path:newfstatat openat path:close volume:fstatfs lock:fcntl which:statx
                   rollback:pread64 reach:statx pwrite64 fdatasync left:statx close"
)
tags="path volume lock which race rollback reach left"

# Tags the calls between the two marker writes to descriptor -1, one a line.
classify() {
  awk '
    /^write\(-1, "begin"/ { on = 1; next }
    /^write\(-1, "end"/ { on = 0 }
    !on { next }
    {
      call = $0; sub(/\(.*/, "", call)
      fd = $0; sub(/^[a-z0-9_]+\(/, "", fd); sub(/[,)].*/, "", fd)
      result = $0; sub(/.*= /, "", result); sub(/ .*/, "", result)
      where = ""
      if (match($0, /, [0-9]+, [0-9]+\) +=/)) { where = substr($0, RSTART, RLENGTH); gsub(/[ )=]/, "", where) }
      tag = ""
      if (call == "openat" && $0 ~ /O_PATH/) { handle = result; tag = "path:" }
      else if ((call == "newfstatat" || call == "close") && fd == handle) tag = "path:"
      else if (call == "fstatfs") tag = "volume:"
      else if (call == "fcntl") { tag = "lock:"; locked = 1 }
      else if (call == "statx") tag = "which:"
      calls[++n] = call; wheres[n] = where; tags[n] = tag
    }
    END {
      for (i = 1; i <= n; ++i) {
        if (calls[i] == "statx" && calls[i + 1] == "pwrite64") tags[i] = "reach:"
        if (calls[i] == "statx" && calls[i + 1] == "close") tags[i] = "left:"
        if (calls[i] == "pread64" && calls[i + 2] == "pwrite64" && wheres[i] == wheres[i + 2]) tags[i] = "rollback:"
        # The markers at offsets 109411 and 111339; in a save, every read before the writes.
        else if (calls[i] == "pread64" && (locked || wheres[i] ~ /,(109411|111339)$/)) tags[i] = "race:"
        print tags[i] calls[i]
      }
    }' "$1"
}

count() { tr ' ' '\n' <<<"$1" | grep -c "^$2:" || true; }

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
  added=""
  for tag in $tags; do added+=" + $tag $(count "$calls" "$tag")"; done
  printf '  %-14s %2d calls = floor %d (%s)%s\n' \
    "$operation" "$(wc -w <<<"$calls")" "$(wc -w <<<"$floor")" "$floor" "$added"
done
exit $status
