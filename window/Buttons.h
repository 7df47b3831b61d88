// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Push buttons, and the up/down arrow pair of a counter.

#include <QPushButton>
#include <QWidget>

#include "Event.h"

class QToolButton;

namespace window {

// A push button. Its access key (the letter after "&" in the caption, with
// Alt) clicks it at once, as on Windows, not after Qt's animated press.
class TButton : public QPushButton {
 public:
  TButton(QWidget* Parent, QRect Bounds, const QString& Caption);
  TEvent OnClick;

 protected:
  bool event(QEvent* Event) override;
};

// Two arrows, one above the other, that never take the keyboard focus. An
// arrow clicks when the mouse is released over it; held down, it clicks by
// itself 400 ms after the press, then every 100 ms, and once more on release.
class TSpinButton : public QWidget {
 public:
  TSpinButton(QWidget* Parent, QRect Bounds);

  QToolButton* UpArrow() const { return Up; }
  QToolButton* DownArrow() const { return Down; }

  TEvent OnUpClick;
  TEvent OnDownClick;

  static constexpr int RepeatDelayMs = 400;
  static constexpr int RepeatIntervalMs = 100;

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QToolButton* Up;
  QToolButton* Down;
};

}  // namespace window
