// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering the real modal dialogs that a window opens while a test drives it.

#include <QApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

namespace testsupport {

// Once a modal dialog opens, runs Answer on it (which must close it). Call
// before the action that opens the dialog; the action returns after Answer.
// A dialog that does not open within TimeoutMs fails the test.
void AnswerNextModal(std::function<void(QWidget* Dialog)> Answer, int TimeoutMs = 5000);

// Types Path into the next open-file dialog and confirms it; a dialog that
// stays open (it did not take the path) fails the test and is cancelled.
void ChooseInNextOpenDialog(const std::string& Path);
// Cancels the next open-file dialog with Esc.
void CancelNextOpenDialog();

// What a message box showed, for the checks after it has closed.
struct TMessageBoxSeen {
  bool Seen = false;
  QString Caption;
  QString Text;
  int Icon = -1;             // QMessageBox::Icon
  QStringList Buttons;       // captions, in order
  QString DefaultButton;
  Qt::TextFormat Format = Qt::AutoText;
  QRect Frame;   // where it stood, with its frame
  QRect Screen;  // the available area of its screen
};

// Records the next message box and closes it with Esc.
void RecordNextMessageBoxAndPressEscape(TMessageBoxSeen& Seen);

// While it lives, closes every modal dialog that opens and keeps its text, so
// that a dialog that should not have opened fails the test instead of hanging it.
class TUnexpectedDialogs {
 public:
  TUnexpectedDialogs();
  ~TUnexpectedDialogs();
  TUnexpectedDialogs(const TUnexpectedDialogs&) = delete;
  TUnexpectedDialogs& operator=(const TUnexpectedDialogs&) = delete;
  const QStringList& Seen() const { return Texts; }

 private:
  QObject* Poll;
  QStringList Texts;
};

}  // namespace testsupport
