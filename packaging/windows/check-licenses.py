#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the licences of a Windows program folder (staged, unpacked from
the zip or installed): every program and DLL in it has its entry in
licenses/README.txt, and every file that an entry names is there. Names
what is missing and fails otherwise.
Usage: check-licenses.py FOLDER"""
import os
import re
import sys


def entries(index):
    """README.txt's entries: each heading line (the binaries, at the start of
    the line) with the files named in its indented lines."""
    found = {}
    binaries = None
    for line in index.splitlines():
        if line and not line.startswith(" ") and re.fullmatch(r"[\w./+-]+(, [\w./+-]+)*", line):
            binaries = line.split(", ")
            for binary in binaries:
                found[binary.lower()] = []
        elif binaries and line.startswith("    Licence: "):
            for binary in binaries:
                found[binary.lower()] += line[len("    Licence: "):].split(", ")
    return found


def main(folder):
    index_path = os.path.join(folder, "licenses", "README.txt")
    if not os.path.isfile(index_path):
        sys.exit(f"check-licenses.py: {folder} has no licenses/README.txt")
    with open(index_path, encoding="utf-8") as source:
        index = entries(source.read())
    problems = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if not name.lower().endswith((".exe", ".dll")):
                continue
            binary = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            licences = index.get(binary.lower())
            if not licences:
                problems.append(f"{binary} has no licence entry in licenses/README.txt")
                continue
            for licence in licences:
                if not os.path.isfile(os.path.normpath(os.path.join(folder, "licenses", licence))):
                    problems.append(f"{binary}: its licence {licence} is not in the licenses folder")
    if problems:
        sys.exit("check-licenses.py: " + "\ncheck-licenses.py: ".join(problems))
    print(f"every program and DLL in {folder} has its licences")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1])
