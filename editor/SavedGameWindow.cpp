// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameWindow.h"

namespace editor {

// The drop handler goes through FormDropFile to OpenChosenFile, so a dropped path takes the same
// way in as one from the dialog.
TSavedGameWindow::TSavedGameWindow(QSize WindowSize)
    : window::TMainWindow(WindowSize), OpenDialog1(this, QStringLiteral("Saved Games (*.GAM)")) {
  AcceptFileDrops([this](const QString& Path) { FormDropFile(Path); });
}

void TSavedGameWindow::OpenWithDialog() {
  if (!OpenDialog1.Execute()) return;
  OpenChosenFile(OpenDialog1.FileName());
}

void TSavedGameWindow::FormDropFile(const QString& Path) { OpenChosenFile(Path); }

void TSavedGameWindow::OpenChosenFile(const QString& Path) {
  // Set before the load, because ReadGameFile takes no path and reads FileName instead.
  FileName = Path;
  ReadGameFile();
}

// Takes the path for its text from FileName, so a caller that clears FileName on failure must do
// it after this call.
void TSavedGameWindow::ShowFileFailure(const char* Prefix, const savedgame::TFileStatus& Status) {
  const savedgame::TFailureText Text = savedgame::FailureText(Prefix, Status, FileName.toStdString());
  window::TLabel* Line = StatusLine();
  Line->SetText(QString::fromStdString(Text.Line));
  Line->SetHint(QString::fromStdString(Text.Hint));
}

void TSavedGameWindow::ShowLoadFailure(const savedgame::TFileStatus& Status) { ShowFileFailure("", Status); }
void TSavedGameWindow::ShowSaveFailure(const savedgame::TFileStatus& Status) {
  ShowFileFailure("Not saved: ", Status);
}

}  // namespace editor
