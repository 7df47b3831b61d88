#include "StartupMarks.h"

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

void Mark(const char* Name) {
  const long long Now = NowNs();
  const char* Exec = std::getenv("BENCH_EXEC_NS");
  std::printf("mark %s %lld\n", Name, Now - (Exec ? std::atoll(Exec) : 0));
  std::fflush(stdout);
}

void ReportFirstPaint(QWidget* Window) {
  Mark("built");
  Window->installEventFilter(new TFirstPaintProbe(Window));
}

}  // namespace bench
