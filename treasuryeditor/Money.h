// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The treasury editor's window: an amount field, three buttons and a status
// line. The amount lives only as the field's text; the file chosen last
// (every editor's, SavedGameWindow.h) is kept so that the user can save
// again into it.

#include <QString>

#include "Buttons.h"
#include "NumericField.h"
#include "SavedGameWindow.h"
#include "Static.h"

class TForm1 : public editor::TSavedGameWindow {
 public:
  TForm1();

  // Controls
  window::TPanel* Panel1;
  window::TNumericField* AmtMaskEdit1;
  window::TLabel* Label1;
  window::TButton* FileOpenButton1;
  window::TButton* FileSaveButton1;
  window::TButton* CancelButton1;
  window::TPanel* Panel2;
  window::TLabel* FileNameLabel;

  // Commands
  void FormActivate();
  void FileOpenButton1Click();
  void ReadGameFile() override;
  void FileSaveButton1Click();
  void CancelButton1Click();

 private:
  window::TLabel* StatusLine() const override { return FileNameLabel; }
  void CreateControls();
  void ShowStatus(const QString& Text, const QString& Hint = {});
};

// The one treasury editor window, created at start-up.
extern TForm1* Form1;
