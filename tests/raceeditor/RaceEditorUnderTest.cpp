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
    Window = std::make_unique<TForm1>();
    Form1 = Window.get();
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  ~TRaceEditorUnderTest() override { Form1 = nullptr; }

  void MakeGameAt(const std::string& Path) const override {
    racetests::MakeGameAt(Path, "Quellar", racetests::Record({{0, 3}, {5, 1}}));
  }
  std::uint32_t MainFieldOffset() const override { return savedgame::RaceRecord.Offset; }
  bool KeepsTheFileAfterASave() const override { return false; }

  void Open(const std::string& Path) override {
    testsupport::ChooseInNextOpenDialog(Path);
    testsupport::PressKey(Window.get(), Qt::Key_F3);
  }
  void Edit() override {
    // Over budget, so that a save writes both marker bytes as well.
    for (window::TCheckBox* Box : {Window->TolerantCheckBox, Window->LuckyCheckBox, Window->OmniCheckBox})
      QTest::mouseClick(Box, Qt::LeftButton);
    EXPECT_LT(Window->Balance, 0);
    Edited = Window->GetRaceSettings();
  }
  void Save() override {
    testsupport::TUnexpectedDialogs Unexpected;
    testsupport::PressKey(Window.get(), Qt::Key_F2);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }

  QString Status() const override { return Window->FilenameLabel->Text(); }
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
  bool StillHoldsTheEdit() const override { return Window->FileIsOpen && Window->GetRaceSettings() == Edited; }

 private:
  std::unique_ptr<TForm1> Window;
  TRaceSettings Edited;
};

}  // namespace

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest() { return std::make_unique<TRaceEditorUnderTest>(); }

}  // namespace editortests
