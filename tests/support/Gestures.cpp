// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gestures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QWidget>

namespace testsupport {

// Sends synthetic key, wheel and drag events to the top-level QWindow instead of the widget
// itself, so that Qt's own dispatch picks the receiver. Keys wait for the focus first, while wheel
// and drop positions are the target's centre in window coordinates.
void WaitUntilFocused(QWidget* Window) {
  if (QGuiApplication::focusWindow() == Window->windowHandle()) return;
  Window->activateWindow();
  // Focus arrives as an event, so the wait has to keep the event loop running.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Window->windowHandle(); }));
}

void PressKey(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  WaitUntilFocused(Window);
  QTest::keyClick(Window->windowHandle(), Key, Modifiers);
}

void TurnWheel(QWidget* Target, int Notches) {
  QWidget* Window = Target->window();
  const QPointF Where = Target->mapTo(Window, Target->rect().center());
  // Qt counts 120 units to a wheel notch, so -2 notches give an angle delta of -240.
  QWheelEvent Wheel(Where, Window->mapToGlobal(Where), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Window->windowHandle(), &Wheel);
}

bool DropOn(QWidget* Target, const TDropped& What) {
  QMimeData Data;
  // An empty field adds no format of its own to the data.
  if (!What.Urls.isEmpty()) Data.setUrls(What.Urls);
  if (!What.Text.isEmpty()) Data.setText(What.Text);
  QWidget* Window = Target->window();
  const QPoint Where = Target->mapTo(Window, Target->rect().center());
  QDragEnterEvent Enter(Where, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window->windowHandle(), &Enter);
  // A refused drag ends here without a drop event, as it would on a desktop.
  if (!Enter.isAccepted()) return false;
  QDropEvent Drop(QPointF(Where), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window->windowHandle(), &Drop);
  return Drop.isAccepted();
}

}  // namespace testsupport
