// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark's Qt programs: the moments from the built
// window to its first paint (see StartupMarks.h).

#include "StartupMarks.h"

class QWidget;

namespace bench {

// Marks "built" now, "paint" when Window's first paint event arrives and
// "painted" once that pass is done, then ends the program. With
// BENCH_PICTURE set to a path, it first saves there a PNG picture of the
// window as it then stands, once it is active (for the check that a plain
// reference shows what its editor shows).
void ReportFirstPaint(QWidget* Window);

}  // namespace bench
