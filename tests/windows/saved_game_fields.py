# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The saved game's fields as the editors have them, read from the source
tree's savedgame/FieldMap.h, so that the offsets are written in one place only."""
import os
import re

_DECLARATION = re.compile(r"inline constexpr TField (\w+)\{(\d+), (\d+)\}")

_FIELD_MAP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "savedgame", "FieldMap.h")

with open(_FIELD_MAP) as _header:
    _fields = {name: (int(offset), int(width)) for name, offset, width in _DECLARATION.findall(_header.read())}


def span(name):
    """The bytes of the named field, as a slice of the file's bytes."""
    offset, width = _fields[name]
    return slice(offset, offset + width)
