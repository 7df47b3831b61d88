#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {
namespace {

long long NowNs() {
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

class TFirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      // The children paint in the same pass and the pass is shown before
      // the event loop comes back here.
      QTimer::singleShot(0, this, [] {
        const char* Exec = std::getenv("BENCH_EXEC_NS");
        const long long Start = Exec ? std::atoll(Exec) : 0;
        std::printf("first_paint_ns %lld\n", NowNs() - Start);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  bool Seen = false;
};

}  // namespace

void ReportFirstPaint(QWidget* Window) { Window->installEventFilter(new TFirstPaintProbe(Window)); }

}  // namespace bench
