// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark: the treasury editor's controls
// written directly against Qt, with no window layer and no commands, with the
// editor's fonts or Qt's default font.
// Usage: plain-treasury-window-startup same-fonts|default-fonts
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <cstdio>

#include "PlainQt.h"
#include "FirstPaint.h"

using bench::Arial;
using bench::Panel;

int main(int ArgC, char** ArgV) {
  bench::Mark("main");
  const bench::TFonts Fonts(ArgC, ArgV);
  if (!Fonts.IsValid()) {
    std::fprintf(stderr, "usage: plain-treasury-window-startup same-fonts|default-fonts\n");
    return 2;
  }
  QApplication Application(ArgC, ArgV);
  bench::Mark("application");
  QMainWindow Window;
  Window.setWindowTitle(QStringLiteral("Tavrek Bucks"));
  Window.setFixedSize(247, 136);
  Fonts.Set(&Window, bench::SystemFont(&Window, 13));
  auto* Client = new QWidget(&Window);
  Window.setCentralWidget(Client);

  QFrame* Amount = Panel(Client, {8, 12, 225, 41});
  Fonts.Set(Amount, Arial(13));
  auto* Field = new QLineEdit(Amount);
  Field->setGeometry(72, 8, 65, 22);
  Fonts.Set(Field, Arial(12));
  auto* Unit = new QLabel(QStringLiteral("BC"), Amount);
  Unit->setGeometry(140, 12, 18, 16);
  int Left = 8;
  for (const char* Caption : {"&Open", "&Save", "&Quit"}) {
    auto* Button = new QPushButton(QString::fromLatin1(Caption), Client);
    Button->setGeometry(Left, 80, 65, 25);
    Left += 80;
  }
  QFrame* StatusPanel = Panel(Client, {8, 56, 225, 21});
  auto* Status = new QLabel(QStringLiteral("Open a saved game..."), StatusPanel);
  Status->setGeometry(2, 2, 221, 17);
  Fonts.Set(Status, Arial(11));
  Status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Status->setWordWrap(true);

  bench::ReportFirstPaint(&Window);
  Window.show();
  return QApplication::exec();
}
