// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bench {
namespace {

class TFirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      Mark("paint");
      // The children paint in the same pass and the pass is shown before
      // the event loop comes back here.
      QTimer::singleShot(0, this, [] {
        Mark("painted");
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  bool Seen = false;
};

}  // namespace

void ReportFirstPaint(QWidget* Window) {
  Mark("built");
  Window->installEventFilter(new TFirstPaintProbe(Window));
}

}  // namespace bench
