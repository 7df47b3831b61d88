// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepeatTiming.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

// Turns recorded click moments into milliseconds since the press and judges them against a repeat
// delay and interval. The first click tests the delay, and the sorted gaps between clicks test the
// interval from both sides.
std::vector<double> TClickTimes::SincePress() const {
  std::vector<double> Milliseconds;
  for (const Clock::time_point At : ClickedAt)
    Milliseconds.push_back(std::chrono::duration<double, std::milli>(At - PressedAt).count());
  return Milliseconds;
}

void ExpectRepeatTiming(const TClickTimes& Clicks, int DelayMs, int IntervalMs) {
  const std::vector<double> Times = Clicks.SincePress();
  std::string Seen;
  for (const double Time : Times) Seen += std::to_string(static_cast<int>(Time)) + " ";
  SCOPED_TRACE("clicks at " + Seen + "ms after the press");
  // Three clicks give two gaps; stopping here also keeps front() and the median from reading empty
  // vectors.
  ASSERT_GE(Times.size(), 3u) << "too few clicks to time";

  // The clock reads a moment apart from the timer's own start: a little slack.
  constexpr double Slack = 2;
  // A delay of 300 ms allows a first click from 283 ms on.
  EXPECT_GE(Times.front(), 0.95 * DelayMs - Slack) << "the first click came before the delay";

  std::vector<double> Gaps;
  for (std::size_t I = 1; I < Times.size(); ++I) Gaps.push_back(Times[I] - Times[I - 1]);
  std::sort(Gaps.begin(), Gaps.end());
  // For an interval of 100 ms, sorted gaps of 60, 100 and 180 pass: the median 100 is at least 93,
  // and the shortest is at most 125.
  EXPECT_GE(Gaps[Gaps.size() / 2], 0.95 * IntervalMs - Slack) << "the clicks came faster than the interval";
  EXPECT_LE(Gaps.front(), 1.25 * IntervalMs) << "the clicks came slower than the interval";
}

}  // namespace testsupport
