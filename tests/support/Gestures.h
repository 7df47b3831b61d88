// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's gestures that need more than one QTest call: keys that must
// reach the window with the focus, and drops as a file manager makes them.

#include <Qt>
#include <QList>
#include <QString>
#include <QUrl>

class QWidget;

namespace testsupport {

// Makes Window the window with the keyboard focus: after a dialog or a
// drop-down list closes, the main window takes a moment to have it again.
void WaitUntilFocused(QWidget* Window);
// Presses Key in Window once it has the focus, as the keyboard would.
void PressKey(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

// Turns the mouse wheel over the middle of Target by Notches (away from the
// user when positive), through its window as the desktop delivers it.
void TurnWheel(QWidget* Target, int Notches);

// A drag enters, and the drop follows only when the window accepted the drag.

struct TDropped {
  QList<QUrl> Urls;
  QString Text;
};

// Drops What over the middle of Target, through its window as the desktop
// delivers it, so that Qt finds the widget that takes it. Returns whether
// any widget took the drop.
bool DropOn(QWidget* Target, const TDropped& What);

}  // namespace testsupport
