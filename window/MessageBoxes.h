// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes: a program's own message, and the box in which a failed
// event handler is reported.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace window {

// A modal message box centred on the screen, frame and title bar included
// (Placement.h), with one button, which is also the default and answers
// Esc. The text is plain text.
void ShowMessageDialog(QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon,
                       const QString& ButtonCaption);

// The error box of a failed event handler: the application title as caption,
// the stop icon and Qt's own OK button, centred on the screen as the other
// boxes are. The text is plain text.
void ShowErrorBox(const QString& Text);

}  // namespace window
