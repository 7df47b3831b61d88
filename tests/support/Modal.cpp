// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace testsupport {

// Handles modal dialogs from timers, because the code that opens one blocks in the dialog's own
// event loop, where timers still fire. AnswerNextModal arms a poll for one dialog and returns at
// once; the open-dialog and message-box helpers only hand it different answers. TUnexpectedDialogs
// polls until it is destroyed. Both kinds look at the same active modal widget, so with both
// running, whichever ticks first gets the dialog.
void AnswerNextModal(std::function<void(QWidget*)> Answer, int TimeoutMs) {
  auto* Poll = new QTimer;
  auto* Clock = new QElapsedTimer;
  Clock->start();
  QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Clock, Answer = std::move(Answer), TimeoutMs] {
    QWidget* Dialog = QApplication::activeModalWidget();
    if (Dialog == nullptr || !Dialog->isVisible()) {
      if (Clock->elapsed() > TimeoutMs) {
        ADD_FAILURE() << "no modal dialog opened";
        Poll->stop();
        Poll->deleteLater();
        delete Clock;
      }
      return;
    }
    // Stopped before Answer runs, since Answer may process events and another tick would then
    // handle the same dialog. The timer is deleted later because this lambda, Answer included,
    // belongs to its connection and is still running.
    Poll->stop();
    Poll->deleteLater();
    delete Clock;
    Answer(Dialog);
  });
  Poll->start(10);
}

void ChooseInNextOpenDialog(const std::string& Path) {
  AnswerNextModal([Path](QWidget* Dialog) {
    auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(Name, nullptr);
    Name->setText(QString::fromStdString(Path));
    QTest::keyClick(Name, Qt::Key_Return);
    // Rejecting a dialog that refused the path ends its event loop, so the test fails instead of
    // hanging.
    if (Dialog->isVisible()) {
      ADD_FAILURE() << "the open-file dialog did not take " << Path;
      qobject_cast<QDialog*>(Dialog)->reject();
    }
  });
}

void CancelNextOpenDialog() {
  AnswerNextModal([](QWidget* Dialog) { QTest::keyClick(Dialog, Qt::Key_Escape); });
}

// Seen is held by reference until the box is answered, so it must outlive that moment.
void RecordNextMessageBoxAndPressEscape(TMessageBoxSeen& Seen) {
  AnswerNextModal([&Seen](QWidget* Dialog) {
    auto* Box = qobject_cast<QMessageBox*>(Dialog);
    if (Box == nullptr) {
      ADD_FAILURE() << "the modal dialog is not a message box";
      Dialog->close();
      return;
    }
    Seen.Seen = true;
    Seen.Caption = Box->windowTitle();
    Seen.Text = Box->text();
    Seen.Icon = Box->icon();
    Seen.Format = Box->textFormat();
    Seen.Frame = Box->frameGeometry();
    if (const QScreen* Screen = Box->screen()) Seen.Screen = Screen->availableGeometry();
    for (QAbstractButton* Button : Box->buttons()) Seen.Buttons.append(Button->text());
    // Without a default button, DefaultButton stays empty.
    if (Box->defaultButton()) Seen.DefaultButton = Box->defaultButton()->text();
    QTest::keyClick(Box, Qt::Key_Escape);
    // QMessageBox ignores Esc when it finds no escape button, so the box may still be open here.
    if (Box->isVisible()) {
      ADD_FAILURE() << "Esc did not close the message box";
      Box->reject();
    }
  });
}

TUnexpectedDialogs::TUnexpectedDialogs() {
  auto* Timer = new QTimer;
  Poll = Timer;
  QObject::connect(Timer, &QTimer::timeout, Timer, [this] {
    QWidget* Dialog = QApplication::activeModalWidget();
    if (Dialog == nullptr || !Dialog->isVisible()) return;
    auto* Box = qobject_cast<QMessageBox*>(Dialog);
    // A dialog that is still visible at the next tick is recorded again.
    Texts.append(Box ? Box->text() : Dialog->windowTitle());
    if (auto* Modal = qobject_cast<QDialog*>(Dialog)) Modal->reject();
    else Dialog->close();
  });
  Timer->start(10);
}

// Deleting the timer also drops the lambda, which holds this object's address.
TUnexpectedDialogs::~TUnexpectedDialogs() { delete Poll; }

}  // namespace testsupport
