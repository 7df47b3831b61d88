// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark: the race editor's controls written
// directly against Qt, with no window layer and no commands, with the
// editor's fonts or Qt's default font.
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
#include <cstdio>
#include <vector>

#include "PlainQt.h"
#include "FirstPaint.h"

namespace {

struct TGroup {
  QRect Bounds;
  const char* Caption;
  std::vector<const char*> Items;
};

}  // namespace

using bench::Arial;
using bench::Panel;

int main(int ArgC, char** ArgV) {
  bench::Mark("main");
  const bench::TFonts Fonts(ArgC, ArgV);
  if (!Fonts.IsValid()) {
    std::fprintf(stderr, "usage: plain-race-window-startup same-fonts|default-fonts\n");
    return 2;
  }
  QApplication Application(ArgC, ArgV);
  bench::Mark("application");
  QMainWindow Window;
  Window.setWindowTitle(QStringLiteral("TAVREK2 Race Editor 1.2"));
  Window.setFixedSize(570, 374);
  Fonts.Set(&Window, bench::SystemFont(&Window, 13));
  QMenu* File = Window.menuBar()->addMenu(QStringLiteral("&File"));
  File->addAction(QStringLiteral("&Open"))->setShortcut(Qt::Key_F3);
  File->addAction(QStringLiteral("&Save"))->setShortcut(Qt::Key_F2);
  File->addSeparator();
  File->addAction(QStringLiteral("E&xit"))->setShortcut(Qt::CTRL | Qt::Key_X);
  auto* Client = new QWidget(&Window);
  Window.setCentralWidget(Client);
  const QFont Text = Arial(12);

  QFrame* Status = Panel(Client, {8, 4, 257, 41});
  for (QRect Bounds : {QRect(5, 5, 152, 14), QRect(4, 17, 233, 14)}) {
    auto* Line = new QLabel(Status);
    Line->setGeometry(Bounds);
    Fonts.Set(Line, Arial(11, true));
  }
  const std::pair<QRect, const char*> Labels[] = {
      {{272, 4, 69, 15}, "Race Name:"}, {{344, 4, 133, 15}, ""}, {{272, 28, 70, 15}, "Government:"},
      {{168, 56, 43, 15}, "Industry"},  {{168, 112, 44, 15}, "Science"},
  };
  for (const auto& [Bounds, Caption] : Labels) {
    auto* Label = new QLabel(QString::fromLatin1(Caption), Client);
    Label->setGeometry(Bounds);
    Fonts.Set(Label, Text);
  }
  auto* Government = new QComboBox(Client);
  Government->addItems({"Feudal", "Confederation", "Dictatorship", "Imperium", "Democracy", "Federation",
                        "Unification", "Galactic Unification"});
  Government->setGeometry(344, 24, 133, 23);
  Fonts.Set(Government, Text);

  const TGroup Groups[] = {
      {{8, 52, 77, 105}, "Pop. Growth", {"- 50%", "    0%", "+ 50%", "+100%"}},
      {{88, 52, 61, 105}, "Food", {"- 1/2", "+ 0 ", "+ 1 ", "+ 2 "}},
      {{272, 52, 61, 105}, "Money", {"-  0.5", "+ 0", "+ 0.5", "+ 1.0"}},
      {{336, 52, 65, 105}, "Ship Def", {"- 20", "+0", "+20", "+40"}},
      {{404, 52, 65, 105}, "Ship Att", {"- 20", "+0", "+20", "+50"}},
      {{472, 52, 77, 105}, "Grd Combat", {"- 10", "+0", "+10", "+20"}},
      {{8, 168, 61, 105}, "Spies", {"- 10", "+0", "+10", "+20"}},
      {{76, 228, 109, 77}, "", {"N/A", "Cybernetic", "Lithovore"}},
      {{196, 168, 97, 89}, "Charisma", {"Repulsive", "N/A", "Charismatic"}},
      {{296, 168, 93, 89}, "Creativity", {"Uncreative", "N/A", "Creative"}},
  };
  for (const TGroup& Group : Groups) {
    auto* Box = new QGroupBox(QString::fromLatin1(Group.Caption), Client);
    Box->setGeometry(Group.Bounds);
    Fonts.Set(Box, Text);
    const int Step = (Group.Bounds.height() - 20) / static_cast<int>(Group.Items.size());
    int Top = 16;
    for (const char* Caption : Group.Items) {
      auto* Item = new QRadioButton(QString::fromLatin1(Caption), Box);
      Item->setGeometry(8, Top, Group.Bounds.width() - 12, Item->sizeHint().height());
      Top += Step;
    }
  }

  for (int Top : {52, 108}) {
    Panel(Client, {160, Top, 93, 53})->lower();
    auto* Field = new QLineEdit(QStringLiteral("0"), Client);
    Field->setGeometry(180, Top + 24, 25, 22);
    Fonts.Set(Field, Text);
    Field->setEnabled(false);
    auto* Up = new QToolButton(Client);
    Up->setArrowType(Qt::UpArrow);
    Up->setGeometry(208, Top + 20, 20, 14);
    auto* Down = new QToolButton(Client);
    Down->setArrowType(Qt::DownArrow);
    Down->setGeometry(208, Top + 34, 20, 15);
  }

  const std::pair<QRect, std::vector<const char*>> Boxes[] = {
      {{76, 176, 109, 49}, {"Aquatic", "Subterranean"}},
      {{404, 172, 145, 149},
       {"Tolerant", "Traders", "Telepathic", "Lucky", "Omniscient", "Stealthy", "Trans-Dimensional", "Warlord"}},
  };
  for (const auto& [Bounds, Captions] : Boxes) {
    QFrame* Frame = Panel(Client, Bounds);
    int Top = 8;
    for (const char* Caption : Captions) {
      auto* Box = new QCheckBox(QString::fromLatin1(Caption), Frame);
      Box->setGeometry(8, Top, Bounds.width() - 12, 17);
      Fonts.Set(Box, Text);
      Top += 16;
    }
  }

  auto* Points = new QLabel(QStringLiteral("Pick Points: 10"), Client);
  Points->setGeometry(256, 264, 73, 15);
  Fonts.Set(Points, Arial(12, true));
  Points->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* Clear = new QPushButton(QStringLiteral("&Clear"), Client);
  Clear->setGeometry(252, 292, 89, 25);

  bench::ReportFirstPaint(&Window);
  Window.show();
  return QApplication::exec();
}
