#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the licenses folder of a staged Windows folder: an index,
README.txt, that names for every program and DLL of the folder the files
with its licence, and those files. Our own licence; Qt's (LGPL-3.0, with
what a user may do with the DLLs and where their source is); the licence of
every third-party part compiled into the Qt DLLs we ship, taken from the Qt
source that was built (its qt_attribution.json files, as
qt-third-party.txt sorts them); the Debian copyright files of the packages
that the mingw-w64 runtime DLLs and NSIS come from. A binary that the
index does not know gets no entry, and check-licenses.py then refuses the
folder. The editors' programs are those that EDITORS_LIST (the build's
editors.txt, see cmake/Editors.cmake) lists.
Usage: make-licenses.py FOLDER QT_SOURCE QT_DSC VERSION EDITORS_LIST RUNTIME_DLL..."""
import glob
import json
import os
import shutil
import subprocess
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(os.path.dirname(HERE))
RULE = "=" * 72

# The Qt binaries we ship, each with the part of Qt it is.
QT_BINARIES = [
    ("Qt6Core.dll", "Qt Core"),
    ("Qt6Gui.dll", "Qt GUI"),
    ("Qt6Widgets.dll", "Qt Widgets"),
    ("platforms/qwindows.dll", "the Windows platform plugin of Qt GUI"),
    ("styles/qwindowsvistastyle.dll", "the Windows style plugin of Qt Widgets"),
]


def fail(message):
    sys.exit("make-licenses.py: " + message)


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as output:
        output.write(text)


def wrap(text, indent=""):
    return textwrap.fill(text, 76, initial_indent=indent, subsequent_indent=indent, break_on_hyphens=False)


def paragraphs(texts):
    return "\n\n".join(wrap(text) for text in texts) + "\n"


def editor_programs(editors_list):
    """The editors' Windows programs, in their order: PROGRAM.program=PROGRAM lines."""
    programs = []
    for line in read(editors_list).splitlines():
        key, _, value = line.partition("=")
        if key.endswith(".program"):
            programs.append(value + ".exe")
    if not programs:
        fail(f"{editors_list} lists no editor")
    return programs


def in_words(names):
    """a, b and c."""
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def debian_field(dsc, field):
    for line in read(dsc).splitlines():
        if line.startswith(field + ": "):
            return line.split(": ", 1)[1]
    fail(f"{dsc} has no {field}")


def owning_package(path):
    """The Debian package that installed PATH, with its source and version."""
    real = os.path.realpath(path)
    owner = subprocess.run(["dpkg", "-S", real], capture_output=True, text=True)
    if owner.returncode != 0:
        fail(f"no Debian package holds {real}")
    package = owner.stdout.split(":")[0]
    source = subprocess.run(["dpkg-query", "-W", "-f=${source:Package} ${source:Version}", package],
                            capture_output=True, text=True, check=True).stdout
    return package, source


def attributions(qt_source):
    """Every entry of the Qt source's qt_attribution.json files, by Id, with its folder."""
    entries = {}
    for path in sorted(glob.glob(os.path.join(qt_source, "**", "qt_attribution.json"), recursive=True)):
        # Qt writes a few of them with line breaks inside strings.
        data = json.loads(read(path), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            entries[entry["Id"]] = (entry, os.path.dirname(path))
    return entries


def third_party_table():
    """qt-third-party.txt: Id -> the DLL it is in, or None."""
    table = {}
    for line in read(os.path.join(HERE, "qt-third-party.txt")).splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        words = line.split()
        table[words[0]] = None if words[1] == "-" else words[1]
    return table


def third_party_text(dll, qt_version, components):
    text = (f"The third-party code compiled into {dll} (Qt {qt_version}), as Qt's\n"
            "qt_attribution.json files describe it, each part with its licence as\n"
            "Qt's source holds it.\n")
    for entry, folder in components:
        files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
        name = entry["Name"] + (" " + entry["Version"] if entry.get("Version") else "")
        text += f"\n{RULE}\n{name}\n"
        if entry.get("Homepage"):
            text += entry["Homepage"] + "\n"
        text += "Copyright: " + entry.get("Copyright", "").strip().replace("\n", "\n           ") + "\n"
        licence = entry.get("LicenseId") or entry.get("License")
        if entry.get("License") and entry.get("License") != licence:
            licence += f" ({entry['License']})"
        text += f"Licence: {licence}\n"
        for file in files:
            text += "-" * 72 + "\n" + read(os.path.join(folder, file)).rstrip() + "\n"
    return text


def main(folder, qt_source, qt_dsc, version, editors_list, runtime_dlls):
    licenses = os.path.join(folder, "licenses")
    shutil.rmtree(licenses, ignore_errors=True)
    os.makedirs(licenses)
    debian_version = debian_field(qt_dsc, "Version")
    qt_version = debian_version.split("+")[0].split("-")[0]
    release = f"tavrek-editors-{version}"
    qt_archive = f"{release}-windows-x64-qt-source.tar"

    entries = attributions(qt_source)
    table = third_party_table()
    unknown = sorted(set(entries) - set(table))
    if unknown:
        fail("the Qt source has third-party parts that qt-third-party.txt does not name: " + " ".join(unknown))
    missing = sorted(set(table) - set(entries))
    if missing:
        fail("qt-third-party.txt names parts that the Qt source does not have: " + " ".join(missing))
    in_dll = {}
    for ident in sorted(entries, key=str.lower):
        if table[ident]:
            in_dll.setdefault(table[ident], []).append(entries[ident])

    write(os.path.join(licenses, "GPL-3.0.txt"), read(os.path.join(PROJECT, "LICENSES", "GPL-3.0-or-later.txt")))
    write(os.path.join(licenses, "LGPL-3.0.txt"), read(os.path.join(qt_source, "LICENSES", "LGPL-3.0-only.txt")))
    qt_dlls = ", ".join(dll for dll, _ in QT_BINARIES)
    write(os.path.join(licenses, "Qt.txt"), paragraphs([
        f"Qt {qt_version}: {qt_dlls}",
        "Copyright (C) The Qt Company Ltd. and other contributors.",
        "Qt is used here under the GNU Lesser General Public License, version 3 (LGPL-3.0.txt), which adds "
        "its permissions to the GNU General Public License, version 3 (GPL-3.0.txt). The third-party code "
        "compiled into these DLLs has licences of its own: "
        + ", ".join(dll.replace(".dll", "-third-party.txt") for dll in sorted(in_dll)) + ".",
        f"These DLLs are built from Debian's source package of Qt, qt6-base {debian_version}, for 64-bit "
        "Windows with mingw-w64, with two changes of ours under the same licence: the file dialog keeps no "
        "settings, and Direct3D is loaded only where a program draws with it. The complete corresponding "
        "source, Debian's source package as Debian publishes it (its .dsc and tarballs), our changes and "
        f"the script that configures and builds it, is {qt_archive}, published with this release beside "
        "the download (its checksum is in the release's SHA256SUMS).",
        "You may replace these DLLs with Qt built by yourself, from that source changed or not, or from a "
        f"later Qt 6 release: {in_words(editor_programs(editors_list))} load Qt6Core.dll, Qt6Gui.dll and Qt6Widgets.dll "
        "from their own folder, and the plugins from its platforms and styles folders. The editors' own "
        f"source, {release}.tar.gz, published beside them, lets you build them again as well.",
    ]))
    for dll, components in sorted(in_dll.items()):
        write(os.path.join(licenses, dll.replace(".dll", "-third-party.txt")),
              third_party_text(dll, qt_version, components))

    index = [paragraphs([
        f"The licences of the TAVREK saved-game editors {version} for Windows and of everything that comes "
        "with them. Every program and DLL in the folder above is listed with the files of this folder that "
        "hold its licence.",
        "Each of them is built with mingw-w64's GCC, and so holds some of its runtime: the mingw-w64 "
        "start-up code (its licences and copyright notices are in the entry of libwinpthread-1.dll) and "
        "parts of GCC's runtime library, under the GPL with the GCC Runtime Library Exception (in the entry "
        "of libgcc_s_seh-1.dll).",
    ])]

    def entry(binaries, about, files):
        """One entry: the binaries, what they are (paragraphs, wrapped), their licence files."""
        text = "\n" + ", ".join(binaries) + "\n"
        for paragraph in about:
            text += wrap(paragraph, "    ") + "\n"
        index.append(text + "    Licence: " + ", ".join(files) + "\n")

    entry(editor_programs(editors_list),
          [f"The TAVREK saved-game editors {version}. Copyright 2026 The TAVREK editors maintainers. "
           "Free software under the GNU General Public License, version 3 or any later version. "
           f"Their source: {release}.tar.gz."],
          ["../COPYRIGHT.txt", "GPL-3.0.txt"])
    for dll, part in QT_BINARIES:
        files = ["Qt.txt", "LGPL-3.0.txt", "GPL-3.0.txt"]
        about = [f"Qt {qt_version}, {part}, under the LGPL-3.0. Its source: {qt_archive}."]
        if dll in in_dll:
            files.append(dll.replace(".dll", "-third-party.txt"))
            about.append("With third-party code: " + ", ".join(e["Name"] for e, _ in in_dll[dll]) + ".")
        if any(e["Id"] == "freetype" for e, _ in in_dll.get(dll, [])):
            # What the FreeType License asks of the documentation.
            about.append("Portions of this software are copyright (C) 2022 The FreeType Project "
                              "(www.freetype.org). All rights reserved.")
        entry([dll], about, files)

    def copyright_file(package):
        name = f"{package}-copyright.txt"
        write(os.path.join(licenses, name), read(f"/usr/share/doc/{package}/copyright"))
        return name

    by_package = {}
    for dll in runtime_dlls:
        by_package.setdefault(owning_package(dll), []).append(os.path.basename(dll))
    for (package, source), dlls in sorted(by_package.items()):
        files = [copyright_file(package)]
        description = (f"From Debian's package {package}, built from Debian's source package {source} "
                       "(its source: that package in Debian's archive). Its copyright file, as Debian "
                       "ships it, names every licence")
        if "GCC RUNTIME LIBRARY EXCEPTION" in read(os.path.join(licenses, files[0])):
            description += (": the GNU General Public License, version 3 or later, with the GCC "
                            "Runtime Library Exception, version 3.1, whose text is in that file")
            files.append("GPL-3.0.txt")
        entry(sorted(dlls), [description + "."], files)
    makensis = shutil.which("makensis") or fail("makensis is not installed")
    package, source = owning_package(makensis)
    entry(["Uninstall.exe"], ["Written by the installer: the uninstaller of NSIS (Nullsoft Scriptable "
                              f"Install System), from Debian's source package {source}."],
          [copyright_file(package)])
    write(os.path.join(licenses, "README.txt"), "".join(index))


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
