// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop with a dark theme, as its platform theme hands the colours to the
// application, and the check that a window keeps its own light look anyway.

#include <QColor>
#include <QList>
#include <QPalette>
#include <utility>

class QWidget;

namespace testsupport {

// While it lives, the application's palette is a dark theme's: light text
// on dark faces and fields.
class TDarkDesktop {
 public:
  TDarkDesktop();
  ~TDarkDesktop();
  TDarkDesktop(const TDarkDesktop&) = delete;
  TDarkDesktop& operator=(const TDarkDesktop&) = delete;

 private:
  QPalette Saved;
};

// Checks every control in Controls (and every widget inside them): light
// faces and fields and black text, but for the text colours that Coloured
// gives to some of them.
void ExpectLightFacesAndBlackText(const QList<QWidget*>& Controls,
                                  const QList<std::pair<QWidget*, QColor>>& Coloured);

}  // namespace testsupport
