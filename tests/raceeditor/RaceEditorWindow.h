// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real race editor window, shown headless, with the user's gestures as helpers.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "Main.h"

class RaceEditor : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm1& Form() { return *Window; }
  void Click(QWidget* Control);
  void Choose(window::TRadioGroup* Group, int Index);
  void ChooseGovernment(int Index);
  void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
  // File > Open through the real dialog, typing Path; or cancelling it.
  void OpenFile(const std::string& Path);
  void OpenAndCancel();
  // File > Save with F2, when no message box should open.
  void Save();
  // File > Save with F2, when the error box should open; returns its text.
  QString SaveExpectingBox();
  QString PickPoints() const { return Window->PickPointLabel->Text(); }

  std::unique_ptr<TForm1> Window;
};
