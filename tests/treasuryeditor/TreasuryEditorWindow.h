// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real treasury editor window, shown headless, with the user's gestures
// as helpers, and saved games holding a chosen treasury.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "Application.h"
#include "Beep.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "Modal.h"
#include "Money.h"

namespace treasurytests {

// Replaces the amount with Text as the user types it.
inline void TypeAmount(TForm1& Window, const QString& Text) {
  testsupport::WaitUntilFocused(&Window);
  Window.AmtMaskEdit1->setFocus();
  QTest::keyClick(Window.AmtMaskEdit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Window.AmtMaskEdit1, Qt::Key_Delete);
  QTest::keyClicks(Window.AmtMaskEdit1, Text);
  ASSERT_EQ(Window.AmtMaskEdit1->Text(), Text);
}

}  // namespace treasurytests

class TreasuryEditor : public testing::Test {
 protected:
  void SetUp() override {
    window::TApplication::SetTitle("TAVREK Bucks");
    window::BeepSound = [this] { ++Beeps; };
    Window = std::make_unique<TForm1>();
    Form1 = Window.get();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  void TearDown() override {
    Form1 = nullptr;
    Window.reset();
    window::BeepSound = nullptr;
  }

  TForm1& Form() { return *Window; }
  void Click(QWidget* Control) { QTest::mouseClick(Control, Qt::LeftButton); }

  void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    testsupport::PressKey(Window.get(), Key, Modifiers);
  }

  void OpenFile(const std::string& Path) {
    testsupport::ChooseInNextOpenDialog(Path);
    Click(Window->FileOpenButton1);
  }
  void TypeAmount(const QString& Text) { treasurytests::TypeAmount(*Window, Text); }
  // The Save button, when no message box should open.
  void Save() {
    testsupport::TUnexpectedDialogs Unexpected;
    Click(Window->FileSaveButton1);
    EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
  }
  // The Save button, when the conversion error box should open; returns its text.
  QString SaveExpectingConversionError() {
    testsupport::TMessageBoxSeen Seen;
    testsupport::RecordNextMessageBoxAndPressEscape(Seen);
    Click(Window->FileSaveButton1);
    EXPECT_TRUE(Seen.Seen);
    EXPECT_EQ(Seen.Caption, "TAVREK Bucks");
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen.Buttons, QStringList{"OK"});
    return Seen.Text;
  }
  QString Status() const { return Window->FileNameLabel->Text(); }

  std::unique_ptr<TForm1> Window;
  int Beeps = 0;
};

namespace treasurytests {

// A saved game whose treasury holds Amount (four bytes, lowest first).
inline std::string MakeGame(const testsupport::TTempDir& Dir, std::initializer_list<std::uint8_t> Amount,
                            const std::string& Name = "GAME1.GAM") {
  const std::string Path = Dir.File(Name);
  testsupport::TGameImage(testsupport::GameFileLength).Set(savedgame::TreasuryField.Offset, Amount).WriteTo(Path);
  return Path;
}

// Before with the four treasury bytes replaced.
inline testsupport::TBytes WithTreasury(testsupport::TBytes Before, std::initializer_list<std::uint8_t> Amount) {
  std::copy(Amount.begin(), Amount.end(), Before.begin() + savedgame::TreasuryField.Offset);
  return Before;
}

}  // namespace treasurytests
