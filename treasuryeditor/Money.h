// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The treasury editor's window: an amount field, three buttons and a status
// line. The amount lives only as the field's text; the file chosen last is
// kept so that the user can save again into it.

#include <QString>

#include "Buttons.h"
#include "Dialogs.h"
#include "FileIdentity.h"
#include "FileStatus.h"
#include "MainWindow.h"
#include "NumericField.h"
#include "Static.h"

class TForm1 : public window::TMainWindow {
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
  window::TOpenDialog OpenDialog1;

  // Commands
  void FormActivate();
  void FileOpenButton1Click();
  void FormDropFile(const QString& Path);
  void OpenChosenFile(const QString& Path);
  void ReadGameFile();
  void FileSaveButton1Click();
  void CancelButton1Click();

  // A failed load or save on the status line, the whole reason in its hint.
  void ShowLoadFailure(const savedgame::TFileStatus& Status);
  void ShowSaveFailure(const savedgame::TFileStatus& Status);

  QString FileName;
  // Which file FileName led to when it was loaded: every save writes into that one only.
  savedgame::TFileSeen LoadedFile;

 private:
  void CreateControls();
  void ShowStatus(const QString& Text, const QString& Hint = {});
  // Prefix and a few words in the status line; the whole reason and the path
  // when the mouse rests on it.
  void ShowFileFailure(const char* Prefix, const savedgame::TFileStatus& Status);
};

// The one treasury editor window, created at start-up.
extern TForm1* Form1;
