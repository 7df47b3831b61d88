// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The race editor's window for the tests shared by both editors.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "Application.h"
#include "EditorUnderTest.h"
#include "FieldMap.h"
#include "Gestures.h"
#include "Main.h"
#include "Modal.h"
#include "RaceGames.h"

namespace editortests {
namespace {

using savedgame::TRaceSettings;
using testsupport::TBytes;

// Drives a real TForm1 for tests written against the TEditorUnderTest interface. The constructor
// shows the window and fills Facts with a sample game, expected looks and ready-made gestures.
// Open, Edit and Save then act through keys and mouse clicks, remembering the path and the edited
// settings, and the checking methods compare the window or the expected file bytes with what was
// remembered. Edit has to run before StillHoldsTheEdit or Saved, because both rely on the settings
// it stores.
class TRaceEditorUnderTest : public TEditorUnderTest {
 public:
  explicit TRaceEditorUnderTest(TShown Shown) {
    window::TApplication::SetTitle("TAVREK2 Race Editor");
    Form = std::make_unique<TForm1>();
    Form1 = Form.get();
    Form->show();
    if (Shown == TShown::Active) {
      // This is an EXPECT because an ASSERT returns from the function, which a constructor does
      // not allow; a window that stays inactive is reported and construction goes on.
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // The gestures capture F and run after the constructor has returned. That works because F
    // names the heap object owned by Form, not a local.
    TForm1& F = *Form;
    const QColor Purple(128, 0, 128);
    // FieldsWritten has to agree with Saved, which overlays three ranges: the two marker bytes and
    // the race record. The widget pointers are good only as long as Form lives.
    Facts = {
        .Window = &F,
        .Game = racetests::Game("Quellar", racetests::Record({{0, 3}, {5, 1}, {10, 1}})).Bytes(),
        .MainFieldOffset = savedgame::RaceRecord.Offset,
        .FieldsRead = 4,
        .FieldsChecked = 4,
        .FieldsWritten = 3,
        .KeepsTheFileAfterASave = false,
        .RefusesAChangedRace = true,
        .StatusLabel = F.FilenameLabel,
        .SavedStatus = "File Saved!",
        .OtherStatusTexts = {"No File Open", "File Saved!"},
        .DropTargets = {F.PickPointLabel, F.Panel2, F.GovtComboBox1},
        .SomeBounds = {{F.GovtComboBox1, {344, 24, 133, 23}}, {F.ClearButton, {252, 292, 89, 25}}},
        .OuterSize = {570, 374},
        .SomeFontPixelSize = {F.PickPointLabel, 12},
        .LightFaces = {&F, F.File1, F.GovtComboBox1->view()},
        .OwnTextColours = {{F.FilenameLabel, Purple}, {F.HomeWorldLabel, Purple}, {F.RaceNameLabel, Purple}},
        .Gestures =
            {
                {"click a check box", [&F] { QTest::mouseClick(F.TolerantCheckBox, Qt::LeftButton); },
                 [&F] {
                   EXPECT_TRUE(F.TolerantCheckBox->Checked());
                   // Each gesture's figure counts from a fresh window with 10 points, not from the
                   // gesture before it. Tolerant costs 10, so 0 is left.
                   EXPECT_EQ(F.PickPointLabel->Text(), "Pick Points: 0");
                   EXPECT_EQ(F.FilenameLabel->Text(), "No File Open");
                 }},
                {"choose with the mouse", [&F] { QTest::mouseClick(F.FoodRadioGroup->Buttons()[0], Qt::LeftButton); },
                 [&F] {
                   EXPECT_EQ(F.FoodRadioGroup->ItemIndex(), 0);
                   // The first food choice gives 3 points back: 10 + 3 = 13.
                   EXPECT_EQ(F.PickPointLabel->Text(), "Pick Points: 13");
                 }},
                {"press Space on a check box", [&F] { QTest::keyClick(F.LuckyCheckBox, Qt::Key_Space); },
                 [&F] {
                   EXPECT_TRUE(F.LuckyCheckBox->Checked());
                   EXPECT_EQ(F.PickPointLabel->Text(), "Pick Points: 7");
                 }},
                {"click a counter's arrow", [&F] { QTest::mouseClick(F.ScienceSpinButton->UpArrow(), Qt::LeftButton); },
                 [&F] {
                   EXPECT_EQ(F.ScienceMaskEdit->Text(), "1");
                   // The first science step costs 3, so 10 - 3 = 7.
                   EXPECT_EQ(F.PickPointLabel->Text(), "Pick Points: 7");
                 }},
            },
    };
  }
  // The body runs before the members are destroyed, so the global is already null when Form
  // deletes the window.
  ~TRaceEditorUnderTest() override { Form1 = nullptr; }

  void Open(const std::string& Path) override {
    // Stored even if the load then fails, so StillHoldsTheEdit compares with the path of the
    // latest attempt.
    Opened = Path;
    // The answer is arranged first, because the F3 press is what brings up the dialog.
    testsupport::ChooseInNextOpenDialog(Path);
    testsupport::PressKey(Form.get(), Qt::Key_F3);
  }
  void Edit() override {
    // Over budget, so that a save writes both marker bytes as well.
    for (window::TCheckBox* Box : {Form->TolerantCheckBox, Form->LuckyCheckBox, Form->OmniCheckBox})
      QTest::mouseClick(Box, Qt::LeftButton);
    // A click toggles, so the three boxes must start clear. From the sample game's 10 points,
    // Tolerant takes 10 and Lucky 3, which is already -3 before Omni.
    EXPECT_LT(Form->Balance, 0);
    // Taken after the clicks, so it holds the settings as the form itself reports them.
    Edited = Form->GetRaceSettings();
    WasEdited = true;
  }
  void Save() override {
    testsupport::TUnexpectedDialogs Unexpected;
    testsupport::PressKey(Form.get(), Qt::Key_F2);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }
  void ShowLoadFailure(const savedgame::TFileStatus& Status) override { Form->ShowLoadFailure(Status); }
  void ShowSaveFailure(const savedgame::TFileStatus& Status) override { Form->ShowSaveFailure(Status); }

  QString FileName() const override { return Form->FileName; }
  void ExpectShowsTheGame(const std::string& Path) const override {
    EXPECT_EQ(Form->FilenameLabel->Text(), QString::fromStdString(Path));
    EXPECT_EQ(Form->FileName, QString::fromStdString(Path));
    // From here on the values belong to the sample game in Facts; a game with another race would
    // fail here whatever its path.
    EXPECT_EQ(Form->RaceNameLabel->Text(), "Quellar");
    EXPECT_EQ(Form->HomeWorldLabel->Text(), "Home World: Low G");
    EXPECT_EQ(Form->GovtComboBox1->currentText(), "Imperium");
    EXPECT_EQ(Form->PickPointLabel->Text(), "Pick Points: 10");
    EXPECT_TRUE(Form->FileIsOpen);
  }
  void ExpectShowsNoGame() const override {
    EXPECT_FALSE(Form->FileIsOpen);
    EXPECT_EQ(Form->RaceNameLabel->Text(), "");
    // The picks on screen stay as they were; the home world goes with its line.
    if (WasEdited) {
      TRaceSettings Shown = Edited;
      // With the sample game Edited has LowG set; after the game is gone LowG must read false
      // while Tolerant, Lucky and Omni stay on.
      Shown.LowG = Shown.HiG = Shown.Large = Shown.Poor = Shown.Rich = Shown.Artifact = false;
      EXPECT_EQ(Form->GetRaceSettings(), Shown);
    }
  }
  bool StillHoldsTheEdit() const override {
    return Form->FileIsOpen && Form->FileName == QString::fromStdString(Opened) &&
           Form->GetRaceSettings() == Edited && Form->RaceNameLabel->Text() == "Quellar";
  }
  TBytes Saved(const TBytes& Before) const override {
    using namespace savedgame;
    testsupport::TGameImage After(Before.size());
    // Starting from the old bytes means that anything outside the three ranges, the race name
    // included, must come through a save unchanged, and so must the length.
    After.Set(0, Before)
        .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
        .Set(RaceRecord.Offset, racetests::Bytes(EncodeRaceRecord(Edited)))
        .Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue});
    return After.Bytes();
  }

 private:
  std::unique_ptr<TForm1> Form;
  std::string Opened;
  TRaceSettings Edited;
  // Until Edit has run, Edited holds only default settings, so ExpectShowsNoGame skips its
  // comparison.
  bool WasEdited = false;
};

}  // namespace

// Defined outside the unnamed namespace so that other test sources can link to it, while the class
// itself stays private here.
std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest(TShown Shown) {
  return std::make_unique<TRaceEditorUnderTest>(Shown);
}

}  // namespace editortests
