// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every editor's window shares, whatever fields it edits: the saved game
// chosen and the file it led to, the Open dialog, a file dropped on the
// window, and a failed load or save on the status line. Each editor's TForm1
// derives from it and adds its own controls and commands; its ReadGameFile
// loads the editor's fields from FileName.

#include <QSize>
#include <QString>

#include "Dialogs.h"
#include "FileIdentity.h"
#include "FileStatus.h"
#include "MainWindow.h"
#include "Static.h"

namespace editor {

class TSavedGameWindow : public window::TMainWindow {
 public:
  // The path chosen last, as the Open dialog gave it; empty when none.
  QString FileName;
  // Which file FileName led to when it was loaded (none when the load
  // failed): a save writes into that file only.
  savedgame::TFileSeen LoadedFile;
  // Lists saved games.
  window::TOpenDialog OpenDialog1;

  // A saved game dropped on the window opens as if chosen with Open.
  void FormDropFile(const QString& Path);
  // Path becomes FileName, and ReadGameFile loads it.
  void OpenChosenFile(const QString& Path);
  // Loads the editor's fields from FileName into the window.
  virtual void ReadGameFile() = 0;

  // A failed load or save on the status line: a few words there after its
  // prefix, the whole reason and the path when the mouse rests on it.
  void ShowLoadFailure(const savedgame::TFileStatus& Status);
  void ShowSaveFailure(const savedgame::TFileStatus& Status);

 protected:
  explicit TSavedGameWindow(QSize WindowSize);
  // The Open command: the Open dialog, then the file chosen opened; nothing
  // changes when the user cancels.
  void OpenWithDialog();
  // The label of the window's status line.
  virtual window::TLabel* StatusLine() const = 0;

 private:
  void ShowFileFailure(const char* Prefix, const savedgame::TFileStatus& Status);
};

}  // namespace editor
