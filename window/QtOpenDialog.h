// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own Open dialog, as the editors use it on Linux (and headless).

#include <QString>
#include <optional>

class QWidget;

namespace window {

// Asks for a file to open with Qt's own dialog, which can only open (no
// deleting, renaming or making folders), names each file's type from its name
// without reading it, and opens wide enough to show its columns whole. It
// starts in Folder (the current folder when empty), which then becomes where
// the user browsed to. The chosen path has the system's separators; the file
// need not exist. Nothing when the user cancels.
std::optional<QString> AskWithQtsDialog(QWidget* Parent, const QString& Filter, QString& Folder);

}  // namespace window
