// A reference for the start-up benchmark: the treasury editor's controls
// written directly against Qt, with no window layer and no commands.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "FirstPaint.h"
#include "PlainQt.h"

using bench::Arial;
using bench::Panel;

int main(int ArgC, char** ArgV) {
  QApplication Application(ArgC, ArgV);
  QMainWindow Window;
  Window.setWindowTitle(QStringLiteral("Tavrek Bucks"));
  Window.setFixedSize(247, 136);
  QFont Base = QApplication::font();
  Base.setPixelSize(13);
  Window.setFont(Base);
  auto* Client = new QWidget(&Window);
  Window.setCentralWidget(Client);

  QFrame* Amount = Panel(Client, {8, 12, 225, 41});
  Amount->setFont(Arial(13));
  auto* Field = new QLineEdit(Amount);
  Field->setGeometry(72, 8, 65, 22);
  Field->setFont(Arial(12));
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
  Status->setFont(Arial(11));
  Status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Status->setWordWrap(true);

  bench::ReportFirstPaint(&Window);
  Window.show();
  return QApplication::exec();
}
