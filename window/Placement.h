// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens: centred, frame and title bar included.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace window {

// The top left corner of a window of outer size Outer centred in Available
// (a screen less its panels). An edge that centring would put off the area
// (a window larger than the screen) goes to the area's edge instead, as
// Windows keeps a caption in reach: the caption and the menu stay on the
// screen, and the rest is reached by moving the window.
QPoint CentredIn(const QRect& Available, QSize Outer);

// The frame that the desktop puts around Window: its own once the desktop
// has framed it (on X11 only once it is on the screen), otherwise that of
// Others' window (framed by the same desktop), otherwise none.
QMargins FrameOf(const QWidget* Window, const QWidget* Others);

}  // namespace window
