#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the portable zip of a staged Windows folder, with the folder's name
as its top folder. The same files give the same bytes: the entries in sorted
order, each dated SOURCE_DATE_EPOCH when it is set (as a release sets it;
otherwise each file's own time), marked as made on Windows, with no owner,
Unix mode or extra field.
Usage: make-zip.py FOLDER OUTPUT.zip"""
import os
import sys
import time
import zipfile

FAT_DIRECTORY = 0x10
FAT_ARCHIVE = 0x20
FROM_WINDOWS = 0  # "made by" MS-DOS/Windows: the attributes are FAT ones


def dos_time(seconds):
    # A zip date has no time zone; UTC keeps it independent of the builder's.
    # It cannot hold a date before 1980.
    return time.gmtime(max(seconds, 315532800))[:6]


def main(folder, output):
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    top = os.path.basename(os.path.normpath(folder))
    entries = []
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            entries.append((os.path.relpath(path, os.path.dirname(os.path.normpath(folder))), path))
    entries.append((top, os.path.normpath(folder)))
    entries.sort()
    with zipfile.ZipFile(output + ".part", "w") as archive:
        for name, path in entries:
            name = name.replace(os.sep, "/")
            seconds = int(epoch) if epoch is not None else int(os.lstat(path).st_mtime)
            if os.path.isdir(path):
                entry = zipfile.ZipInfo(name + "/", dos_time(seconds))
                entry.external_attr = FAT_DIRECTORY
                data = b""
                method = zipfile.ZIP_STORED
            else:
                entry = zipfile.ZipInfo(name, dos_time(seconds))
                entry.external_attr = FAT_ARCHIVE
                with open(path, "rb") as source:
                    data = source.read()
                method = zipfile.ZIP_DEFLATED
            entry.create_system = FROM_WINDOWS
            archive.writestr(entry, data, compress_type=method, compresslevel=9)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2])
