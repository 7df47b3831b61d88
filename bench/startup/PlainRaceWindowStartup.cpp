// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark: the race editor's window as it
// shows after its first activation (every pick at its default, "No File
// Open", the balance of 10, the focus on the government list), its controls
// written directly against Qt, with no window layer and no commands, where
// the window's layout puts them and in the editors' colours; with the
// editor's fonts (then it shows the editor's very pixels, which a test
// checks) or Qt's default font.
// Usage: plain-race-window-startup same-fonts|default-fonts
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FirstPaint.h"
#include "Look.h"
#include "PlainQt.h"
#include "RaceWindowLayout.h"

namespace {

// Builds the window in main from constant tables and fixed rectangles, then hands it to the
// first-paint probe, which ends the event loop. A TGroup row becomes a group box with one radio
// button per item, and Chosen is the zero-based index of the button checked at the start, so Items
// must not be empty. Fonts pass through one TFonts object, so both modes make the same widgets. A
// widget's font has to be set before its text is measured, because the radio rows and the points
// label are placed from font metrics.
struct TGroup {
  QRect Bounds;
  const char* Caption;
  std::vector<const char*> Items;
  int Chosen;
};

// The choices share the height below the caption evenly, each centred in its row.
void LayOutChoices(QGroupBox* Box, const std::vector<QRadioButton*>& Choices) {
  // Read from the box's current font, so the caller sets that font first. With a height of 100, a
  // font height of 14 and four choices, Step is (100 - 4 - 14) / 4 = 20 and the rows start at 14,
  // 34, 54 and 74. Choices must not be empty, since its size is the divisor.
  const int Top = Box->fontMetrics().height();
  const int Count = static_cast<int>(Choices.size());
  const int Step = std::max(1, (Box->height() - 4 - Top) / Count);
  for (int I = 0; I < Count; ++I) {
    const int Height = Choices[I]->sizeHint().height();
    // A button 16 high in a step of 20 starts 2 pixels into its row. One taller than the step gets
    // a negative offset and overlaps its neighbours.
    Choices[I]->setGeometry(8, Top + I * Step + (Step - Height) / 2, std::max(0, Box->width() - 12), Height);
  }
}

QLabel* Label(QWidget* Parent, QRect Bounds, const char* Text) {
  auto* Shown = new QLabel(QString::fromLatin1(Text), Parent);
  // The bounds are relative to Parent, which also owns the label.
  Shown->setGeometry(Bounds);
  return Shown;
}

// Changes one role in a copy of the widget's palette, so the other colours stay as they were.
// QLabel draws plain text with WindowText.
void Colour(QWidget* Widget, QRgb Colour) {
  QPalette Colours = Widget->palette();
  Colours.setColor(QPalette::WindowText, QColor(Colour));
  Widget->setPalette(Colours);
}

}  // namespace

using bench::Arial;
using bench::Panel;

int main(int ArgC, char** ArgV) {
  bench::Mark("main");
  const bench::TFonts Fonts(ArgC, ArgV);
  // Checked before QApplication is made, so a wrong call returns 2 without needing a display; the
  // "main" mark has been printed by then.
  if (!Fonts.IsValid()) {
    std::fprintf(stderr, "usage: plain-race-window-startup same-fonts|default-fonts\n");
    return 2;
  }
  QApplication Application(ArgC, ArgV);
  bench::Mark("application");
  QMainWindow Window;
  Window.setPalette(window::LightPalette());
  Window.setWindowTitle(QStringLiteral("TAVREK2 Race Editor 1.2"));
  bench::SetOuterSize(&Window, racelayout::OuterSize);
  // Child widgets given no font of their own, such as the Clear button, inherit this one.
  Fonts.Set(&Window, bench::SystemFont(&Window, 13));
  QMenu* File = Window.menuBar()->addMenu(QStringLiteral("&File"));
  // A menu is a window of its own and does not inherit the main window's palette, so it is passed
  // on by hand.
  File->setPalette(Window.palette());
  File->addAction(QStringLiteral("&Open"))->setShortcut(Qt::Key_F3);
  File->addAction(QStringLiteral("&Save"))->setShortcut(Qt::Key_F2);
  File->addSeparator();
  File->addAction(QStringLiteral("E&xit"))->setShortcut(Qt::CTRL | Qt::Key_X);
  auto* Client = new QWidget(&Window);
  Window.setCentralWidget(Client);
  const QFont Text = Arial(12);

  QFrame* Status = Panel(Client, racelayout::Panel1);
  const std::pair<QRect, const char*> StatusLines[] = {
      {racelayout::FilenameLabel, "No File Open"},
      {racelayout::HomeWorldLabel, ""},
  };
  for (const auto& [Bounds, Caption] : StatusLines) {
    // The parent is the panel, so these rectangles count from the panel's corner and not from
    // Client's.
    QLabel* Line = Label(Status, Bounds, Caption);
    Fonts.Set(Line, Arial(11, true));
    Colour(Line, window::Purple);
  }
  Fonts.Set(Label(Client, racelayout::Label2, "Race Name:"), Text);
  QLabel* RaceName = Label(Client, racelayout::RaceNameLabel, "");
  Fonts.Set(RaceName, Text);
  Colour(RaceName, window::Purple);
  Fonts.Set(Label(Client, racelayout::Label1, "Government:"), Text);
  auto* Government = new QComboBox(Client);
  Government->addItems({"Feudal", "Confederation", "Dictatorship", "Imperium", "Democracy", "Federation",
                        "Unification", "Galactic Unification"});
  // Counted from 0, so 2 selects "Dictatorship".
  Government->setCurrentIndex(2);
  Government->setGeometry(racelayout::GovtComboBox1);
  Fonts.Set(Government, Text);
  // The window is not shown yet; Qt remembers the choice and gives the list the focus once the
  // window becomes active.
  Government->setFocus();

  // The last number is the neutral choice of each row: index 1 where a penalty comes first, 0 in
  // the group without a caption, whose list begins with "N/A".
  const TGroup Groups[] = {
      {racelayout::PopGrowRadioGroup, "Pop. Growth", {"- 50%", "    0%", "+ 50%", "+100%"}, 1},
      {racelayout::FoodRadioGroup, "Food", {"- 1/2", "+ 0 ", "+ 1 ", "+ 2 "}, 1},
      {racelayout::MoneyRadioGroup, "Money", {"-  0.5", "+ 0", "+ 0.5", "+ 1.0"}, 1},
      {racelayout::ShipDefRadioGroup, "Ship Def", {"- 20", "+0", "+20", "+40"}, 1},
      {racelayout::ShipAttRadioGroup, "Ship Att", {"- 20", "+0", "+20", "+50"}, 1},
      {racelayout::GdCombatRadioGroup, "Grd Combat", {"- 10", "+0", "+10", "+20"}, 1},
      {racelayout::SpiesRadioGroup, "Spies", {"- 10", "+0", "+10", "+20"}, 1},
      {racelayout::CybLithRadioGroup, "", {"N/A", "Cybernetic", "Lithovore"}, 0},
      {racelayout::CharismaRadioGroup, "Charisma", {"Repulsive", "N/A", "Charismatic"}, 1},
      {racelayout::CreativeRadioGroup, "Creativity", {"Uncreative", "N/A", "Creative"}, 1},
  };
  for (const TGroup& Group : Groups) {
    auto* Box = new QGroupBox(QString::fromLatin1(Group.Caption), Client);
    Box->setGeometry(Group.Bounds);
    // Set before the buttons are made and laid out: they inherit the box's font, and LayOutChoices
    // measures with it.
    Fonts.Set(Box, Text);
    std::vector<QRadioButton*> Choices;
    for (const char* Caption : Group.Items) Choices.push_back(new QRadioButton(QString::fromLatin1(Caption), Box));
    // The index is not checked against the list. Radio buttons exclude each other only within one
    // parent, so every box keeps its own choice.
    Choices[static_cast<std::size_t>(Group.Chosen)]->setChecked(true);
    LayOutChoices(Box, Choices);
  }

  const std::pair<racelayout::TCounter, const char*> Counters[] = {
      {racelayout::Industry, "Industry"},
      {racelayout::Science, "Science"},
  };
  for (const auto& [Bounds, Caption] : Counters) {
    // Made before the label, field and arrows, so as their sibling it lies beneath them wherever
    // they overlap.
    auto* Bevel = new QFrame(Client);
    Bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    Bevel->setMidLineWidth(0);
    Bevel->setGeometry(Bounds.Bevel);
    Fonts.Set(Label(Client, Bounds.Label, Caption), Text);
    auto* Field = new QLineEdit(QStringLiteral("0"), Client);
    Field->setGeometry(Bounds.Field);
    Fonts.Set(Field, Text);
    // Disabled, the field takes neither typing nor focus and is drawn in the palette's disabled
    // colours.
    Field->setEnabled(false);
    auto* Arrows = new QWidget(Client);
    Arrows->setGeometry(Bounds.Arrows);
    // An odd height leaves its spare pixel to the lower button: 21 gives 10 above and 11 below,
    // with no gap.
    const int Upper = Bounds.Arrows.height() / 2;
    auto* Up = new QToolButton(Arrows);
    Up->setArrowType(Qt::UpArrow);
    Up->setGeometry(0, 0, Bounds.Arrows.width(), Upper);
    auto* Down = new QToolButton(Arrows);
    Down->setArrowType(Qt::DownArrow);
    Down->setGeometry(0, Upper, Bounds.Arrows.width(), Bounds.Arrows.height() - Upper);
  }

  const std::pair<QRect, std::vector<std::pair<QRect, const char*>>> Boxes[] = {
      {racelayout::OptionsPanel,
       {{racelayout::AquaticCheckBox, "Aquatic"}, {racelayout::SubterrCheckBox, "Subterranean"}}},
      {racelayout::Panel2,
       {{racelayout::TolerantCheckBox, "Tolerant"},
        {racelayout::TraderCheckBox, "Traders"},
        {racelayout::TelepathCheckBox, "Telepathic"},
        {racelayout::LuckyCheckBox, "Lucky"},
        {racelayout::OmniCheckBox, "Omniscient"},
        {racelayout::StealthCheckBox, "Stealthy"},
        {racelayout::TransDimCheckBox, "Trans-Dimensional"},
        {racelayout::WarlordCheckBox, "Warlord"}}},
  };
  for (const auto& [Bounds, Abilities] : Boxes) {
    QFrame* Frame = Panel(Client, Bounds);
    for (const auto& [AbilityBounds, Caption] : Abilities) {
      // Placed relative to its own panel, as the frame is the parent.
      auto* Box = new QCheckBox(QString::fromLatin1(Caption), Frame);
      Box->setGeometry(AbilityBounds);
      Fonts.Set(Box, Text);
    }
  }

  QLabel* Points = Label(Client, racelayout::PickPointLabel, "Pick Points: 10");
  // Has to come before the width is measured below, since the bold text is wider than the
  // inherited font would make it.
  Fonts.Set(Points, Arial(12, true));
  Points->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Wide enough for the whole text, about the centre it was laid out around.
  const int Extra = std::max(0, Points->fontMetrics().horizontalAdvance(Points->text()) + 2 - Points->width());
  // An Extra of 5 moves the left edge out by 2 and the right edge by 3, so the halves always add
  // up to Extra; 0 leaves the rectangle alone.
  Points->setGeometry(racelayout::PickPointLabel.adjusted(-Extra / 2, 0, Extra - Extra / 2, 0));
  auto* Clear = new QPushButton(QStringLiteral("&Clear"), Client);
  Clear->setGeometry(racelayout::ClearButton);

  // Must come before show, so that the event filter is in place for the first paint. The probe
  // later makes exec return 0, or 3 if a requested picture could not be saved.
  bench::ReportFirstPaint(&Window);
  Window.show();
  return QApplication::exec();
}
