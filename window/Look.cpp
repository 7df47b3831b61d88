#include "Look.h"

#include <QApplication>

namespace window {

QFont Arial(int PixelSize, bool Bold) {
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(PixelSize);
  Font.setBold(Bold);
  return Font;
}

QFont SystemFont(int PixelSize) {
  QFont Font = QApplication::font();
  Font.setPixelSize(PixelSize);
  return Font;
}

}  // namespace window
