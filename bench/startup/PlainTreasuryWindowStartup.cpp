// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark: the treasury editor's window as it
// shows after its first activation (an empty amount, "Open a saved game...",
// the focus on Open), its controls written directly against Qt, with no
// window layer and no commands, in the editors' colours; with the editor's
// fonts (then it shows the editor's very pixels, which a test checks) or
// Qt's default font.
// Usage: plain-treasury-window-startup same-fonts|default-fonts
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QWindow>
#include <QPushButton>
#include <cstdio>
#include <qdrawutil.h>

#include "FirstPaint.h"
#include "Look.h"
#include "PlainQt.h"

using bench::Arial;

namespace {

// A raised edge with a lowered one inside it, each one pixel wide. (Qt's box
// edge is such a pair too, but joins its corners otherwise at a high pixel
// density.)
class TDoubleEdgedPanel : public QFrame {
 public:
  TDoubleEdgedPanel(QWidget* Parent, QRect Bounds) : QFrame(Parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(Bounds);
  }

 protected:
  void paintEvent(QPaintEvent* Event) override {
    QFrame::paintEvent(Event);
    QPainter Painter(this);
    qDrawShadePanel(&Painter, rect().adjusted(1, 1, -1, -1), palette(), true, 1);
  }
};

}  // namespace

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
  Window.setPalette(window::LightPalette());
  Window.setWindowTitle(QStringLiteral("Tavrek Bucks"));
  bench::SetOuterSize(&Window, QSize(247, 136));
  Fonts.Set(&Window, bench::SystemFont(&Window, 13));
  auto* Client = new QWidget(&Window);
  Window.setCentralWidget(Client);

  QFrame* Amount = new TDoubleEdgedPanel(Client, {8, 12, 225, 41});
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
    if (Left == 8) Button->setFocus();  // Open, as the editor's activation leaves it
    Left += 80;
  }
  QFrame* StatusPanel = new TDoubleEdgedPanel(Client, {8, 56, 225, 21});
  auto* Status = new QLabel(QStringLiteral("Open a saved game..."), StatusPanel);
  Status->setGeometry(2, 2, 221, 17);
  Fonts.Set(Status, Arial(11));
  QPalette Red = Status->palette();
  Red.setColor(QPalette::WindowText, QColor(window::Red));
  Status->setPalette(Red);
  Status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Status->setWordWrap(true);

  bench::ReportFirstPaint(&Window);
  Window.show();
  return QApplication::exec();
}
