// The race editor's window for the tests shared by both editors.
#include <gtest/gtest.h>

#include <QTest>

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

class TRaceEditorUnderTest : public TEditorUnderTest {
 public:
  TRaceEditorUnderTest() {
    window::TApplication::SetTitle("TAVREK2 Race Editor");
    Form = std::make_unique<TForm1>();
    Form1 = Form.get();
    Form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  ~TRaceEditorUnderTest() override { Form1 = nullptr; }

  void MakeGameAt(const std::string& Path) const override {
    racetests::MakeGameAt(Path, "Quellar", racetests::Record({{0, 3}, {5, 1}}));
  }
  QWidget* Window() const override { return Form.get(); }
  std::uint32_t MainFieldOffset() const override { return savedgame::RaceRecord.Offset; }
  bool KeepsTheFileAfterASave() const override { return false; }
  bool RefusesAChangedFile() const override { return true; }
  int FieldsRead() const override { return 2; }
  int FieldsWritten() const override { return 3; }

  void Open(const std::string& Path) override {
    Opened = Path;
    testsupport::ChooseInNextOpenDialog(Path);
    testsupport::PressKey(Form.get(), Qt::Key_F3);
  }
  void Edit() override {
    // Over budget, so that a save writes both marker bytes as well.
    for (window::TCheckBox* Box : {Form->TolerantCheckBox, Form->LuckyCheckBox, Form->OmniCheckBox})
      QTest::mouseClick(Box, Qt::LeftButton);
    EXPECT_LT(Form->Balance, 0);
    Edited = Form->GetRaceSettings();
    WasEdited = true;
  }
  void Save() override {
    testsupport::TUnexpectedDialogs Unexpected;
    testsupport::PressKey(Form.get(), Qt::Key_F2);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }

  QString Status() const override { return Form->FilenameLabel->Text(); }
  const QLabel* StatusLabel() const override { return Form->FilenameLabel; }
  QString FileName() const override { return Form->FileName; }
  void ExpectShowsTheGame(const std::string& Path) const override {
    EXPECT_EQ(Form->FilenameLabel->Text(), QString::fromStdString(Path));
    EXPECT_EQ(Form->FileName, QString::fromStdString(Path));
    EXPECT_EQ(Form->RaceNameLabel->Text(), "Quellar");
    EXPECT_EQ(Form->GovtComboBox1->currentText(), "Imperium");
    EXPECT_TRUE(Form->FileIsOpen);
  }
  void ExpectShowsNoGame() const override {
    EXPECT_FALSE(Form->FileIsOpen);
    EXPECT_EQ(Form->RaceNameLabel->Text(), "");
    // The picks stay as they were.
    if (WasEdited) {
      EXPECT_EQ(Form->GetRaceSettings(), Edited);
    }
  }
  std::vector<QWidget*> DropTargets() const override {
    return {Form->PickPointLabel, Form->Panel2, Form->GovtComboBox1};
  }
  std::vector<std::pair<QWidget*, QRect>> SomeBounds() const override {
    return {{Form->GovtComboBox1, {344, 24, 133, 23}}, {Form->ClearButton, {252, 292, 89, 25}}};
  }
  QSize OuterSize() const override { return {570, 374}; }
  std::pair<QWidget*, int> SomeFontPixelSize() const override { return {Form->PickPointLabel, 12}; }
  QString SavedStatus() const override { return "File Saved!"; }
  TBytes Saved(const TBytes& Before) const override {
    using namespace savedgame;
    testsupport::TGameImage After(Before.size());
    After.Set(0, Before)
        .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
        .Set(RaceRecord.Offset, racetests::Bytes(EncodeRaceRecord(Edited)))
        .Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue});
    return After.Bytes();
  }
  bool StillHoldsTheEdit() const override {
    return Form->FileIsOpen && Form->FileName == QString::fromStdString(Opened) &&
           Form->GetRaceSettings() == Edited && Form->RaceNameLabel->Text() == "Quellar";
  }

 private:
  std::unique_ptr<TForm1> Form;
  std::string Opened;
  TRaceSettings Edited;
  bool WasEdited = false;
};

}  // namespace

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest() { return std::make_unique<TRaceEditorUnderTest>(); }

}  // namespace editortests
