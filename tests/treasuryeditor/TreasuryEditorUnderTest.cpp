// The treasury editor's window for the tests shared by both editors.
#include <gtest/gtest.h>

#include <QTest>

#include "Application.h"
#include "EditorUnderTest.h"
#include "FieldMap.h"
#include "Gestures.h"
#include "Modal.h"
#include "Money.h"

namespace editortests {
namespace {

using savedgame::TreasuryField;
using testsupport::TBytes;

class TTreasuryEditorUnderTest : public TEditorUnderTest {
 public:
  TTreasuryEditorUnderTest() {
    window::TApplication::SetTitle("TAVREK Bucks");
    Window = std::make_unique<TForm1>();
    Form1 = Window.get();
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  ~TTreasuryEditorUnderTest() override { Form1 = nullptr; }

  void MakeGameAt(const std::string& Path) const override {
    testsupport::TGameImage(testsupport::GameFileLength).Set(TreasuryField.Offset, {232, 3, 0, 0}).WriteTo(Path);
  }
  std::uint32_t MainFieldOffset() const override { return TreasuryField.Offset; }
  bool KeepsTheFileAfterASave() const override { return true; }

  void Open(const std::string& Path) override {
    testsupport::ChooseInNextOpenDialog(Path);
    QTest::mouseClick(Window->FileOpenButton1, Qt::LeftButton);
  }
  void Edit() override {
    testsupport::WaitUntilFocused(Window.get());
    Window->AmtMaskEdit1->setFocus();
    QTest::keyClick(Window->AmtMaskEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window->AmtMaskEdit1, Qt::Key_Delete);
    QTest::keyClicks(Window->AmtMaskEdit1, EditedText);
    EXPECT_EQ(Window->AmtMaskEdit1->Text(), EditedText);
  }
  void Save() override {
    testsupport::TUnexpectedDialogs Unexpected;
    QTest::mouseClick(Window->FileSaveButton1, Qt::LeftButton);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }

  QString Status() const override { return Window->FileNameLabel->Text(); }
  QString SavedStatus() const override { return "Game Saved!"; }
  TBytes Saved(const TBytes& Before) const override {
    testsupport::TGameImage After(Before.size());
    After.Set(0, Before).Set(TreasuryField.Offset, {0x1F, 0xEF, 0xFF, 0xFF});  // -4321
    return After.Bytes();
  }
  bool StillHoldsTheEdit() const override {
    return !Window->FileName.isEmpty() && Window->AmtMaskEdit1->Text() == EditedText;
  }

 private:
  const QString EditedText = "-4321";
  std::unique_ptr<TForm1> Window;
};

}  // namespace

std::unique_ptr<TEditorUnderTest> MakeEditorUnderTest() { return std::make_unique<TTreasuryEditorUnderTest>(); }

}  // namespace editortests
