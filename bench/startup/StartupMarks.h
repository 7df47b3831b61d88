// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark: the moments of one start-up, each printed as
// "mark NAME NANOSECONDS", counted from the runner's exec of this program,
// which it passes in BENCH_EXEC_NS. On Linux the clock is CLOCK_MONOTONIC;
// a Windows program under wine sees no clock that matches Linux's monotonic
// one, so there both sides read the wall clock (CLOCK_REALTIME, nanoseconds
// since 1970).
// A start-up program marks "main" first thing in main, "application" once
// its toolkit (or its display connection) stands, "built" once its window is
// made, "paint" when the first paint begins and "painted" once it is done;
// a Qt program hands its built window to ReportFirstPaint (FirstPaint.h) for
// the last three.

namespace bench {

void Mark(const char* Name);

}  // namespace bench
