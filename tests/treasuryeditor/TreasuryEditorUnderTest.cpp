// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The treasury editor's window for the tests shared by both editors.
#include <gtest/gtest.h>

#include <QTest>

#include "Application.h"
#include "EditorUnderTest.h"
#include "FieldMap.h"
#include "Gestures.h"
#include "Modal.h"
#include "Money.h"
#include "TreasuryEditorWindow.h"

namespace editortests {
namespace {

using savedgame::TreasuryField;
using testsupport::TBytes;

// Drives a real TForm1 through the interface that the tests shared by both editors call. The
// constructor shows the form and fills Facts with what those tests need to know about it. Open,
// Edit and Save then act by clicks and keys, while the other methods compare the form or the
// file's bytes with what was opened and typed. Open has to run before StillHoldsTheEdit can be
// true, because it records the path compared there.
class TTreasuryEditorUnderTest : public TEditorUnderTest {
 public:
  explicit TTreasuryEditorUnderTest(TShown Shown) {
    window::TApplication::SetTitle("TAVREK Bucks");
    Form = std::make_unique<TForm1>();
    // Set before show(), so anything that runs while the form appears already finds Form1 pointing
    // at it.
    Form1 = Form.get();
    Form->show();
    if (Shown == TShown::Active) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    TForm1& F = *Form;
    // The image's four amount bytes are lowest first: 232 + 3 * 256 = 1000, the amount
    // ExpectShowsTheGame looks for.
    Facts = {
        .Window = &F,
        .Game = testsupport::TGameImage(testsupport::GameFileLength).Set(TreasuryField.Offset, {232, 3, 0, 0}).Bytes(),
        .MainFieldOffset = TreasuryField.Offset,
        .FieldsRead = 1,
        .FieldsChecked = 0,
        .FieldsWritten = 1,
        .KeepsTheFileAfterASave = true,
        .RefusesAChangedRace = false,
        .StatusLabel = F.FileNameLabel,
        .SavedStatus = "Game Saved!",
        .OtherStatusTexts = {"Open a saved game...", "Game Saved!", "No saved game is open"},
        // The amount field takes no drop of its own: a file dropped there opens.
        .DropTargets = {F.AmtMaskEdit1, F.FileNameLabel, F.Panel2},
        .SomeBounds = {{F.AmtMaskEdit1, {72, 8, 65, 22}}, {F.FileSaveButton1, {88, 80, 65, 25}}},
        .OuterSize = {247, 136},
        .SomeFontPixelSize = {F.FileNameLabel, 11},
        .LightFaces = {&F},
        .OwnTextColours = {{F.FileNameLabel, QColor(255, 0, 0)}},
        .Gestures =
            {
                {"type an amount", [&F] { QTest::keyClicks(F.AmtMaskEdit1, "42"); },
                 [&F] {
                   EXPECT_EQ(F.AmtMaskEdit1->Text(), "42");
                   EXPECT_EQ(F.FileNameLabel->Text(), "Open a saved game...");
                 }},
            },
    };
  }
  // The body runs before the members are destroyed, so Form1 is null by the time Form deletes the
  // window.
  ~TTreasuryEditorUnderTest() override { Form1 = nullptr; }

  void Open(const std::string& Path) override {
    Opened = Path;
    // Arranged before the click, because the click opens a modal dialog that waits for this
    // answer.
    testsupport::ChooseInNextOpenDialog(Path);
    QTest::mouseClick(Form->FileOpenButton1, Qt::LeftButton);
  }
  void Edit() override { treasurytests::TypeAmount(*Form, EditedText); }
  void Save() override {
    // Has to exist before the click to see a box opened by it; the texts of such boxes go into the
    // failure message.
    testsupport::TUnexpectedDialogs Unexpected;
    QTest::mouseClick(Form->FileSaveButton1, Qt::LeftButton);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }
  void ShowLoadFailure(const savedgame::TFileStatus& Status) override { Form->ShowLoadFailure(Status); }
  void ShowSaveFailure(const savedgame::TFileStatus& Status) override { Form->ShowSaveFailure(Status); }

  QString FileName() const override { return Form->FileName; }
  void ExpectShowsTheGame(const std::string& Path) const override {
    EXPECT_EQ(Form->FileNameLabel->Text(), QString::fromStdString(Path));
    EXPECT_EQ(Form->AmtMaskEdit1->Text(), "1000");
    EXPECT_EQ(Form->focusWidget(), Form->AmtMaskEdit1);
    EXPECT_EQ(Form->FileName, QString::fromStdString(Path));
  }
  void ExpectShowsNoGame() const override {
    EXPECT_EQ(Form->AmtMaskEdit1->Text(), "");
    EXPECT_TRUE(Form->FileName.isEmpty());
  }
  bool StillHoldsTheEdit() const override {
    return Form->FileName == QString::fromStdString(Opened) && Form->AmtMaskEdit1->Text() == EditedText;
  }
  TBytes Saved(const TBytes& Before) const override {
    // The order matters: the whole old file is laid down first, then the amount over it. 4321 is
    // 0x10E1, so -4321 is 0xFFFFEF1F, lowest byte first.
    testsupport::TGameImage After(Before.size());
    After.Set(0, Before).Set(TreasuryField.Offset, {0x1F, 0xEF, 0xFF, 0xFF});  // -4321
    return After.Bytes();
  }

 private:
  // Must stay the same number as the bytes in Saved.
  const QString EditedText = "-4321";
  std::unique_ptr<TForm1> Form;
  std::string Opened;
};

}  // namespace

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest(TShown Shown) {
  return std::make_unique<TTreasuryEditorUnderTest>(Shown);
}

}  // namespace editortests
