// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows desktop's own Open dialog.

#include <QString>
#include <optional>

class QWidget;

namespace window {

// Asks for a file to open with the system's Open dialog, owned by Parent's
// window, showing the files of Filter (in Qt's form, "Saved Games (*.GAM)").
// It starts in Folder (the current folder when empty), which then becomes the
// chosen file's folder. The chosen file need not exist. Nothing when the user
// cancels.
std::optional<QString> AskWithTheSystemsDialog(QWidget* Parent, const QString& Filter, QString& Folder);

}  // namespace window
