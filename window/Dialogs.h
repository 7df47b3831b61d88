// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file dialog, and the path it gives in the form the file system takes.

#include <QString>
#include <string>

class QWidget;

namespace window {

// Asks for a file to open: on the Windows desktop with the system's own
// dialog, elsewhere with Qt's. The chosen file need not exist; the dialog
// keeps the folder the user browsed to for the next time.
class TOpenDialog {
 public:
  // Filter is in Qt's form, e.g. "Saved Games (*.GAM)"; both dialogs list
  // the type by its name alone ("Saved Games").
  TOpenDialog(QWidget* Parent, const QString& Filter);

  // Runs the dialog; false when the user cancels.
  bool Execute();
  // The full path chosen by the last Execute that returned true, with the
  // system's separators.
  QString FileName() const { return ChosenFile; }

 private:
  QWidget* Parent;
  QString Filter;
  QString Folder;  // where the user browsed to last; empty for the current directory
  QString ChosenFile;
};

// A chosen path in the form that the saved-game library takes (its path
// contract is in savedgame/SystemFile.h).
std::string PathForTheSystem(const QString& Path);

}  // namespace window
