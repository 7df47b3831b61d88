// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Buttons.h"

#include <QShortcutEvent>
#include <QToolButton>

namespace window {

TButton::TButton(QWidget* Parent, QRect Bounds, const QString& Caption) : QPushButton(Caption, Parent) {
  setGeometry(Bounds);
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick); });
}

bool TButton::event(QEvent* Event) {
  // A button's only shortcut is its access key. Qt would press the button
  // for 100 ms before clicking it; an ambiguous key (two buttons with the
  // same letter) still only moves the focus, as Qt does.
  if (Event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(Event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(Event);
}

namespace {

QToolButton* MakeArrow(QWidget* Parent, Qt::ArrowType Direction) {
  auto* Arrow = new QToolButton(Parent);
  Arrow->setArrowType(Direction);
  Arrow->setFocusPolicy(Qt::NoFocus);
  Arrow->setAutoRepeat(true);
  Arrow->setAutoRepeatDelay(TSpinButton::RepeatDelayMs);
  Arrow->setAutoRepeatInterval(TSpinButton::RepeatIntervalMs);
  return Arrow;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* Parent, QRect Bounds)
    : QWidget(Parent), Up(MakeArrow(this, Qt::UpArrow)), Down(MakeArrow(this, Qt::DownArrow)) {
  setFocusPolicy(Qt::NoFocus);
  // Qt's auto-repeat sends clicked() at each tick and again on a release over the arrow.
  QObject::connect(Up, &QToolButton::clicked, this, [this] { Fire(OnUpClick); });
  QObject::connect(Down, &QToolButton::clicked, this, [this] { Fire(OnDownClick); });
  setGeometry(Bounds);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
  const int UpperHeight = height() / 2;
  Up->setGeometry(0, 0, width(), UpperHeight);
  Down->setGeometry(0, UpperHeight, width(), height() - UpperHeight);
}

}  // namespace window
