// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a label's text can be read whole where it stands: on one line
// inside the label, and not cut off by the edge of anything around it.

#include <gtest/gtest.h>

class QLabel;

namespace testsupport {

testing::AssertionResult ShownWhole(const QLabel* Label);

}  // namespace testsupport
