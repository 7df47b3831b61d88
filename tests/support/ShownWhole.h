// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a label's text can be read whole where it stands: on one line
// inside the label, and not cut off by the edge of anything around it; and
// whether it is on one line at all, however long.

#include <gtest/gtest.h>

class QLabel;

namespace testsupport {

testing::AssertionResult ShownWhole(const QLabel* Label);
// No line break in what the label shows, and the height of one line (for a
// label that wraps long text, on a line as long as the text needs).
testing::AssertionResult ShownOnOneLine(const QLabel* Label);

}  // namespace testsupport
