// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPalette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace testsupport {

namespace {

// Swaps the whole application's palette for a dark one and checks that given widgets do not take
// it on. TDarkDesktop sets the palette and puts the old one back when it goes, so the check has to
// run while it lives. The check reads each widget's resolved palette, not its painted pixels.
QPalette DarkTheme() {
  const QColor Face(53, 53, 53), Field(35, 35, 35), Light(230, 230, 230);
  QPalette Colors(Light, Face, QColor(90, 90, 90), QColor(25, 25, 25), QColor(45, 45, 45), Light, Field);
  Colors.setColor(QPalette::Button, Face);
  Colors.setColor(QPalette::ButtonText, Light);
  Colors.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
  Colors.setColor(QPalette::ToolTipBase, Face);
  Colors.setColor(QPalette::ToolTipText, Light);
  Colors.setColor(QPalette::Highlight, QColor(42, 130, 218));
  Colors.setColor(QPalette::HighlightedText, Qt::black);
  // Comes last because setColor without a group sets all groups and would overwrite the greyed
  // ButtonText.
  for (const QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    Colors.setColor(QPalette::Disabled, Role, QColor(120, 120, 120));
  return Colors;
}

}  // namespace

TDarkDesktop::TDarkDesktop() : Saved(QApplication::palette()) { QApplication::setPalette(DarkTheme()); }

TDarkDesktop::~TDarkDesktop() { QApplication::setPalette(Saved); }

void ExpectLightFacesAndBlackText(const QList<QWidget*>& Controls,
                                  const QList<std::pair<QWidget*, QColor>>& Coloured) {
  QList<QWidget*> All;
  for (QWidget* Control : Controls) {
    All.append(Control);
    All.append(Control->findChildren<QWidget*>());
  }
  for (QWidget* Widget : All) {
    SCOPED_TRACE(testing::Message() << Widget->metaObject()->className() << " \"" << Widget->objectName().toStdString()
                                    << "\" at " << Widget->x() << "," << Widget->y());
    const QPalette& Colors = Widget->palette();
    // A widget inside a disabled parent counts as disabled too.
    const QPalette::ColorGroup Group = Widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    // Lightness runs from 0 to 255; the dark theme's faces have 53 and its fields 35, so an
    // inherited one fails.
    for (const QPalette::ColorRole Face : {QPalette::Window, QPalette::Button, QPalette::Base})
      EXPECT_GE(Colors.color(Group, Face).lightness(), 200) << "role " << Face;
    QColor Ink(Qt::black);
    for (const auto& [Control, Colour] : Coloured)
      if (Control == Widget) Ink = Colour;
    if (Group == QPalette::Disabled) {
      // Greyed, yet darker than the field it stands on.
      EXPECT_LT(Colors.color(Group, QPalette::Text).lightness(), Colors.color(Group, QPalette::Base).lightness());
      continue;
    }
    // A colour from Coloured applies to WindowText alone; Text and ButtonText must be black even
    // there.
    EXPECT_EQ(Colors.color(Group, QPalette::WindowText), Ink);
    for (const QPalette::ColorRole Text : {QPalette::Text, QPalette::ButtonText})
      EXPECT_EQ(Colors.color(Group, Text), QColor(Qt::black)) << "role " << Text;
  }
}

}  // namespace testsupport
