// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace bench {
namespace {

// Saves the window as it stands once it is the active one, so that the
// focus is drawn as the user sees it; false when it never became active.
bool SavePicture(QWidget* Window, const QString& Path) {
  const QDeadlineTimer Limit(10000);
  while (!Window->isActiveWindow() && !Limit.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  if (!Window->isActiveWindow()) {
    std::fprintf(stderr, "the window never became active\n");
    return false;
  }
  QCoreApplication::processEvents();
  if (!Window->grab().save(Path, "PNG")) {
    std::fprintf(stderr, "could not save the picture to %s\n", qPrintable(Path));
    return false;
  }
  return true;
}

class TFirstPaintProbe : public QObject {
 public:
  TFirstPaintProbe(QWidget* Window, QString PicturePath) : QObject(Window), Picture(std::move(PicturePath)) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      Mark("paint");
      // The children paint in the same pass and the pass is shown before
      // the event loop comes back here.
      QTimer::singleShot(0, this, [this, Watched] {
        Mark("painted");
        const bool Saved = Picture.isEmpty() || SavePicture(static_cast<QWidget*>(Watched), Picture);
        QCoreApplication::exit(Saved ? 0 : 3);
      });
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  QString Picture;
  bool Seen = false;
};

}  // namespace

void ReportFirstPaint(QWidget* Window) {
  Mark("built");
  Window->installEventFilter(new TFirstPaintProbe(Window, qEnvironmentVariable("BENCH_PICTURE")));
}

}  // namespace bench
