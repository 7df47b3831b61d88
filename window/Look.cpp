// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QApplication>

namespace window {

// Builds fonts and a palette afresh on each call, with no state kept between calls. The palette
// derives its frame shades from one face grey, then sets some roles apart for disabled widgets.
QFont Arial(int PixelSize, bool Bold) {
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(PixelSize);
  Font.setBold(Bold);
  return Font;
}

QPalette LightPalette() {
  const QColor Face(239, 239, 239);
  // A factor of 130 divides the brightness by 1.3: 239 becomes about 184 here, and about 159 for
  // Dark.
  const QColor Mid = Face.darker(130);
  const QColor Dark = Face.darker(150);
  // The order is window text, window, light, dark, mid, text, base; swapped colours would still
  // compile.
  QPalette Colors(Qt::black, Face, Qt::white, Dark, Mid, Qt::black, Qt::white);
  Colors.setColor(QPalette::Button, Face);
  Colors.setColor(QPalette::ButtonText, Qt::black);
  Colors.setColor(QPalette::Midlight, Mid.lighter(110));
  Colors.setColor(QPalette::Shadow, Dark.darker(135));
  Colors.setColor(QPalette::BrightText, Qt::white);
  Colors.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
  Colors.setColor(QPalette::Highlight, QColor(48, 140, 198));
  Colors.setColor(QPalette::HighlightedText, Qt::white);
  Colors.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  Colors.setColor(QPalette::ToolTipText, Qt::black);
  Colors.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
  Colors.setColor(QPalette::Link, QColor(0, 0, 255));
  Colors.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
  // Greyed text, on a field that takes the face's colour: the classic grey
  // of disabled text, which stays legible there (Qt's own is too faint).
  const QColor Greyed(128, 128, 128);
  // These follow the calls above because setColor without a group writes every group, the disabled
  // one included.
  for (const QPalette::ColorRole Text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    Colors.setColor(QPalette::Disabled, Text, Greyed);
  Colors.setColor(QPalette::Disabled, QPalette::Base, Face);
  Colors.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
  Colors.setColor(QPalette::Disabled, QPalette::Shadow, Dark.darker(135).lighter(150));
  Colors.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  return Colors;
}

// Works on a copy of the application's font, so the family and weight stay and the application's
// own size is untouched.
QFont SystemFont(int PixelSize) {
  QFont Font = QApplication::font();
  Font.setPixelSize(PixelSize);
  return Font;
}

}  // namespace window
