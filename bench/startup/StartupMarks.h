#pragma once
// For the start-up benchmark: the moments of one start-up, each printed as
// "mark NAME NANOSECONDS", counted from the runner's exec of this program
// (it passes that moment in BENCH_EXEC_NS, CLOCK_MONOTONIC nanoseconds).
// A start-up program marks "main" first thing in main and "application" once
// its QApplication stands, then hands its built window to ReportFirstPaint.

class QWidget;

namespace bench {

void Mark(const char* Name);

// Marks "built" now, "paint" when Window's first paint event arrives and
// "painted" once that pass is done, then ends the program.
void ReportFirstPaint(QWidget* Window);

}  // namespace bench
