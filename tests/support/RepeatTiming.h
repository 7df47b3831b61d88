// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moments at which a held button clicked by itself, on the monotonic
// clock, and a check of them against its repeat delay and interval that a
// busy machine does not fail: load only makes a tick late, never early, and
// each tick starts the wait for the next, so a late tick brings no later one
// closer.

#include <chrono>
#include <vector>

namespace testsupport {

class TClickTimes {
 public:
  // Call right before the button goes down.
  void Pressed() { PressedAt = Clock::now(); }
  // Call from the click's handler.
  void Clicked() { ClickedAt.push_back(Clock::now()); }
  int Count() const { return static_cast<int>(ClickedAt.size()); }
  // Milliseconds from the press to each click so far.
  std::vector<double> SincePress() const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point PressedAt;
  std::vector<Clock::time_point> ClickedAt;
};

// Checks that the clicks so far, all while the button was held, came first
// DelayMs after the press and then every IntervalMs. Qt's timers may wake
// up to 5 % early, and late by any amount. So no click may come before 95 %
// of the delay, the median gap may not be shorter than 95 % of the interval
// (too fast fails), and the shortest gap must be within 125 % of it (too
// slow fails; to pass anyway every single gap would have to come late).
void ExpectRepeatTiming(const TClickTimes& Clicks, int DelayMs, int IntervalMs);

}  // namespace testsupport
