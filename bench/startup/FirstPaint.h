#pragma once
// For the start-up benchmark: once Window has been painted for the first
// time, prints the time since the runner exec'd this program (it passes the
// moment in BENCH_EXEC_NS, CLOCK_MONOTONIC nanoseconds) and ends the program.
// The benchmark's start-up programs call this and nothing else of their own.

class QWidget;

namespace bench {

void ReportFirstPaint(QWidget* Window);

}  // namespace bench
