// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceEditorWindow.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QRadioButton>

#include "Application.h"
#include "Gestures.h"
#include "Modal.h"
#include "QtPrinters.h"

// Gives each test its own live race editor window and turns user gestures into mouse clicks and
// key presses on it. SetUp publishes the window through Form1 and waits until it is active;
// TearDown undoes both. Helpers that meet a dialog arrange its answer or a watcher before pressing
// the key that opens it.
void RaceEditor::SetUp() {
  window::TApplication::SetTitle("TAVREK2 Race Editor");
  Window = std::make_unique<TForm1>();
  Form1 = Window.get();
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
}

void RaceEditor::TearDown() {
  // Cleared first, so the global never points to a destroyed window.
  Form1 = nullptr;
  Window.reset();
}

void RaceEditor::Click(QWidget* Control) { QTest::mouseClick(Control, Qt::LeftButton); }

void RaceEditor::Choose(window::TRadioGroup* Group, int Index) { Click(Group->Buttons()[Index]); }

void RaceEditor::ChooseGovernment(int Index) {
  window::TComboBox* Combo = Window->GovtComboBox1;
  Click(Combo);
  QAbstractItemView* List = Combo->view();
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return List->isVisible(); }));
  // The list ignores a release that comes as fast as a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // visualRect gives viewport coordinates, which is why the click goes to the viewport and not to
  // the list.
  const QRect Item = List->visualRect(Combo->model()->index(Index, 0));
  QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, Item.center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !List->isVisible(); }));
}

void RaceEditor::PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  testsupport::PressKey(Window.get(), Key, Modifiers);
}

void RaceEditor::OpenFile(const std::string& Path) {
  testsupport::ChooseInNextOpenDialog(Path);
  PressKey(Qt::Key_F3);
}

void RaceEditor::OpenAndCancel() {
  testsupport::CancelNextOpenDialog();
  PressKey(Qt::Key_F3);
}

QString RaceEditor::SaveExpectingBox() {
  testsupport::TMessageBoxSeen Seen;
  testsupport::RecordNextMessageBoxAndPressEscape(Seen);
  PressKey(Qt::Key_F2);
  EXPECT_TRUE(Seen.Seen);
  // Without a box there is nothing to compare, so one failure is reported instead of five.
  if (Seen.Seen) {
    EXPECT_EQ(Seen.Caption, QString("Error"));
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen.Buttons, QStringList{"&OK"});
    EXPECT_EQ(Seen.DefaultButton, QString("&OK"));
  }
  return Seen.Text;
}

void RaceEditor::Save() {
  testsupport::TUnexpectedDialogs Unexpected;
  PressKey(Qt::Key_F2);
  EXPECT_TRUE(Unexpected.Seen().isEmpty()) << Unexpected.Seen().join(", ").toStdString();
}
