#pragma once
// What the plain-Qt reference windows share: the same font requests as the
// editors, and a raised panel from Qt's own QFrame.

#include <QFont>
#include <QFrame>
#include <QRect>

namespace bench {

inline QFont Arial(int Pixels, bool Bold = false) {
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(Pixels);
  Font.setBold(Bold);
  return Font;
}

inline QFrame* Panel(QWidget* Parent, QRect Bounds) {
  auto* Frame = new QFrame(Parent);
  Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Frame->setGeometry(Bounds);
  return Frame;
}

}  // namespace bench
