// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Money.h"

#include "Conversion.h"
#include "FileStatus.h"
#include "Look.h"
#include "Treasury.h"

using window::Arial;
using window::TEdge;

TForm1* Form1 = nullptr;

namespace {

// What the user may type into the amount field.
const QString AmountCharacters = QStringLiteral("0123456789 +-");
constexpr int AmountTypedLength = 8;

}  // namespace

TForm1::TForm1() : editor::TSavedGameWindow(QSize(247, 136)) {
  SetCaption(QStringLiteral("Tavrek Bucks"));
  setFont(window::SystemFont(13));
  CreateControls();
  SetTabOrder({AmtMaskEdit1, FileSaveButton1, CancelButton1, FileOpenButton1});
  SetFirstFocus(FileOpenButton1);
  OnActivate = [this] { FormActivate(); };
}

void TForm1::CreateControls() {
  QWidget* Client = this->Client();

  Panel1 = new window::TPanel(Client, {8, 12, 225, 41}, TEdge::Raised, TEdge::Lowered);
  Panel1->setFont(Arial(13));
  AmtMaskEdit1 = new window::TNumericField(Panel1, {72, 8, 65, 22});
  AmtMaskEdit1->setFont(Arial(12));
  AmtMaskEdit1->setCursor(Qt::IBeamCursor);
  AmtMaskEdit1->SetTypingRule(AmountCharacters, AmountTypedLength);
  // Black, as all text but the status line: the window's own colour.
  Label1 = new window::TLabel(Panel1, {140, 12, 18, 16}, QStringLiteral("BC"));
  // For screen readers: the field is labelled by "BC" beside it.
  Label1->setBuddy(AmtMaskEdit1);
  AmtMaskEdit1->setAccessibleName(QStringLiteral("Amount in BC"));

  FileOpenButton1 = new window::TButton(Client, {8, 80, 65, 25}, QStringLiteral("&Open"));
  FileSaveButton1 = new window::TButton(Client, {88, 80, 65, 25}, QStringLiteral("&Save"));
  CancelButton1 = new window::TButton(Client, {168, 80, 65, 25}, QStringLiteral("&Quit"));
  FileOpenButton1->OnClick = [this] { FileOpenButton1Click(); };
  FileSaveButton1->OnClick = [this] { FileSaveButton1Click(); };
  CancelButton1->OnClick = [this] { CancelButton1Click(); };

  Panel2 = new window::TPanel(Client, {8, 56, 225, 21}, TEdge::Raised, TEdge::Lowered);
  FileNameLabel = new window::TStatusLabel(Panel2, {2, 2, 221, 17});
  FileNameLabel->setFont(Arial(11));
  FileNameLabel->SetColor(window::Red);
  FileNameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  FileNameLabel->setWordWrap(true);
}

void TForm1::ShowStatus(const QString& Text, const QString& Hint) {
  FileNameLabel->SetText(Text);
  // A long path or reason may not fit the line; the mouse shows all of it.
  FileNameLabel->SetHint(Hint);
}

// --- Commands ---------------------------------------------------------------

void TForm1::FormActivate() {
  AmtMaskEdit1->SetText({});
  ShowStatus(QStringLiteral("Open a saved game..."));
  FileOpenButton1->setFocus();
}

void TForm1::FileOpenButton1Click() { OpenWithDialog(); }

// The file chosen (with Open, or dropped on the window).
void TForm1::ReadGameFile() {
  const savedgame::TLoadedTreasury Loaded = savedgame::LoadTreasury(window::PathForTheSystem(FileName));
  LoadedFile = Loaded.File;  // none when the load failed
  if (!Loaded.Status.Ok()) {
    // Nothing was read: no amount is shown, and Save has no file to write to.
    ShowLoadFailure(Loaded.Status);
    FileName.clear();
    AmtMaskEdit1->SetText({});
    FileOpenButton1->setFocus();
    return;
  }
  AmtMaskEdit1->SetText(QString::number(Loaded.Amount));
  AmtMaskEdit1->setFocus();
  ShowStatus(FileName, FileName);
}

void TForm1::FileSaveButton1Click() {
  // A text that is not a number ends the command here, before any file is touched.
  const std::int32_t Amount = window::StrToInt(AmtMaskEdit1->Text());
  if (FileName.isEmpty()) {
    ShowStatus(QStringLiteral("No saved game is open"));
    return;
  }
  const savedgame::TFileStatus Saved = savedgame::SaveTreasury(window::PathForTheSystem(FileName), LoadedFile, Amount);
  if (!Saved.Ok()) {
    // The typed amount and the file stay, so the user can try again.
    ShowSaveFailure(Saved);
    return;
  }
  AmtMaskEdit1->SetText({});
  FileOpenButton1->setFocus();
  ShowStatus(QStringLiteral("Game Saved!"));
}

void TForm1::CancelButton1Click() { close(); }
