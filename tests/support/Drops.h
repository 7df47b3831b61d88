#pragma once
// Dropping things on a window as a file manager would: a drag enters, and
// the drop follows only when the window accepted the drag.

#include <QList>
#include <QString>
#include <QUrl>

class QWidget;

namespace testsupport {

struct TDropped {
  QList<QUrl> Urls;
  QString Text;
};

// Drops What over the middle of Target, through its window as the desktop
// delivers it, so that Qt finds the widget that takes it. Returns whether
// any widget took the drop.
bool DropOn(QWidget* Target, const TDropped& What);

}  // namespace testsupport
