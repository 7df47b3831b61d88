// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beep.h"

#include <QApplication>

namespace window {

std::function<void()> BeepSound;

void Beep() {
  if (BeepSound) BeepSound();
  else QApplication::beep();
}

}  // namespace window
