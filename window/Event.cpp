// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Event.h"

#include <QString>
#include <exception>

#include "MessageBoxes.h"

namespace window {

void Fire(const TEvent& Handler) {
  if (!Handler) return;
  try {
    Handler();
  } catch (const std::exception& Error) {
    ShowErrorBox(QString::fromLocal8Bit(Error.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("Unexpected error."));
  }
}

}  // namespace window
