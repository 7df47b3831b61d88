# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the list of the editors that a build writes (BUILD/editors.txt, one
# line a fact, PROGRAM.FACT=VALUE: see add_editor in cmake/Editors.cmake).
# Sourced, not run.

# editors LIST: each editor's program, one a line, in their order; fails
# when there is no list or it names no editor (so that a check of every
# editor never passes by checking none). Take them into a variable first:
# in "for ... in $(editors LIST)" a failure would go unnoticed.
editors() {
  local programs
  [ -f "$1" ] || { echo "no list of editors at $1" >&2; return 1; }
  programs=$(sed -n 's/^\([^.=#]*\)\.program=.*/\1/p' "$1")
  [ -n "$programs" ] || { echo "$1 lists no editor" >&2; return 1; }
  printf '%s\n' "$programs"
}

# editor_fact LIST PROGRAM FACT: one fact of one editor (title, caption, id,
# edits, width, height, open-key, save-key, quit-key, save-box, and folder:
# its folder in the source and in the build); fails when the list has none.
editor_fact() {
  awk -v key="$2.$3=" 'index($0, key) == 1 { print substr($0, length(key) + 1); found = 1; exit }
    END { exit !found }' "$1" || { echo "no $3 of $2 in $1" >&2; return 1; }
}

# editor_that_edits LIST WHAT: the program of the editor that edits WHAT ("race").
editor_that_edits() {
  awk -v what="$2" 'index($0, ".edits=") && substr($0, index($0, ".edits=") + 7) == what {
    print substr($0, 1, index($0, ".edits=") - 1); found = 1; exit } END { exit !found }' "$1"
}
