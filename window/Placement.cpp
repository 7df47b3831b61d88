// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace window {

QPoint CentredIn(const QRect& Available, QSize Outer) {
  QRect Centred(QPoint(0, 0), Outer);
  Centred.moveCenter(Available.center());
  // An outer size of 2000 by 800 in a 1920 by 1080 area at (0, 0) centres at (-40, 140) and
  // becomes (0, 140).
  return {std::max(Centred.left(), Available.left()), std::max(Centred.top(), Available.top())};
}

namespace {

QMargins OwnFrame(const QWidget* Window) {
  // The handle is null until Qt has made the system's window.
  const QWindow* System = Window ? Window->windowHandle() : nullptr;
  return System ? System->frameMargins() : QMargins();
}

}  // namespace

QMargins FrameOf(const QWidget* Window, const QWidget* Others) {
  const QMargins Own = OwnFrame(Window);
  // All-zero margins count as not framed yet, so a frameless Window takes the frame of Others too.
  if (!Own.isNull() || Others == nullptr) return Own;
  return OwnFrame(Others->window());
}

}  // namespace window
