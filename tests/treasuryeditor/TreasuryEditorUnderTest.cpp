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

class TTreasuryEditorUnderTest : public TEditorUnderTest {
 public:
  explicit TTreasuryEditorUnderTest(TShown Shown) {
    window::TApplication::SetTitle("TAVREK Bucks");
    Form = std::make_unique<TForm1>();
    Form1 = Form.get();
    Form->show();
    if (Shown == TShown::Active) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
  }
  ~TTreasuryEditorUnderTest() override { Form1 = nullptr; }

  void MakeGameAt(const std::string& Path) const override {
    testsupport::TGameImage(testsupport::GameFileLength).Set(TreasuryField.Offset, {232, 3, 0, 0}).WriteTo(Path);
  }
  QWidget* Window() const override { return Form.get(); }
  std::uint32_t MainFieldOffset() const override { return TreasuryField.Offset; }
  bool KeepsTheFileAfterASave() const override { return true; }
  bool RefusesAChangedRace() const override { return false; }
  int FieldsRead() const override { return 1; }
  int FieldsChecked() const override { return 0; }
  int FieldsWritten() const override { return 1; }

  void Open(const std::string& Path) override {
    Opened = Path;
    testsupport::ChooseInNextOpenDialog(Path);
    QTest::mouseClick(Form->FileOpenButton1, Qt::LeftButton);
  }
  void Edit() override { treasurytests::TypeAmount(*Form, EditedText); }
  void Save() override {
    testsupport::TUnexpectedDialogs Unexpected;
    QTest::mouseClick(Form->FileSaveButton1, Qt::LeftButton);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }

  QString Status() const override { return Form->FileNameLabel->Text(); }
  const QLabel* StatusLabel() const override { return Form->FileNameLabel; }
  void ShowLoadFailure(const savedgame::TFileStatus& Status) override { Form->ShowLoadFailure(Status); }
  void ShowSaveFailure(const savedgame::TFileStatus& Status) override { Form->ShowSaveFailure(Status); }
  std::vector<QString> OtherStatusTexts() const override {
    return {"Open a saved game...", "Game Saved!", "No saved game is open"};
  }
  void ShowOtherStatusText(const QString& Text) override { Form->FileNameLabel->SetText(Text); }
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
  std::vector<QWidget*> DropTargets() const override {
    // The amount field takes no drop of its own: a file dropped there opens.
    return {Form->AmtMaskEdit1, Form->FileNameLabel, Form->Panel2};
  }
  std::vector<std::pair<QWidget*, QRect>> SomeBounds() const override {
    return {{Form->AmtMaskEdit1, {72, 8, 65, 22}}, {Form->FileSaveButton1, {88, 80, 65, 25}}};
  }
  QSize OuterSize() const override { return {247, 136}; }
  std::pair<QWidget*, int> SomeFontPixelSize() const override { return {Form->FileNameLabel, 11}; }
  QString SavedStatus() const override { return "Game Saved!"; }
  TBytes Saved(const TBytes& Before) const override {
    testsupport::TGameImage After(Before.size());
    After.Set(0, Before).Set(TreasuryField.Offset, {0x1F, 0xEF, 0xFF, 0xFF});  // -4321
    return After.Bytes();
  }
  bool StillHoldsTheEdit() const override {
    return Form->FileName == QString::fromStdString(Opened) && Form->AmtMaskEdit1->Text() == EditedText;
  }

  QList<QWidget*> LightFaces() const override { return {Form.get()}; }
  QList<std::pair<QWidget*, QColor>> OwnTextColours() const override {
    return {{Form->FileNameLabel, QColor(255, 0, 0)}};
  }

  std::vector<TGesture> Gestures() override {
    TForm1& F = *Form;
    return {
        {"type an amount", [&F] { QTest::keyClicks(F.AmtMaskEdit1, "42"); },
         [&F] {
           EXPECT_EQ(F.AmtMaskEdit1->Text(), "42");
           EXPECT_EQ(F.FileNameLabel->Text(), "Open a saved game...");
         }},
    };
  }

 private:
  const QString EditedText = "-4321";
  std::unique_ptr<TForm1> Form;
  std::string Opened;
};

}  // namespace

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest(TShown Shown) {
  return std::make_unique<TTreasuryEditorUnderTest>(Shown);
}

}  // namespace editortests
