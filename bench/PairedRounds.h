// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the interleaved benchmarks share: each round runs every case once, in
// a fresh random order, so that a drift of the machine (its clock, its disk,
// its caches) falls on all cases alike; a case is then compared with its
// reference round by round, and the per-round ratios or differences are
// summed up by their median and a 95% confidence interval of that median.

#include <cstddef>
#include <random>
#include <vector>

namespace bench {

// A median with its distribution-free 95% confidence interval (the order
// statistics around the middle, as the sign test gives them).
struct TEstimate {
  double Median = 0;
  double Low = 0;
  double High = 0;
};

TEstimate Estimate(std::vector<double> Values);

// The middle half of the values: their first and third quartiles.
struct TQuartiles {
  double Lower = 0;
  double Upper = 0;
};

TQuartiles Quartiles(std::vector<double> Values);

// Round by round: Case[r] / Reference[r], and Case[r] - Reference[r].
std::vector<double> Ratios(const std::vector<double>& Case, const std::vector<double>& Reference);
std::vector<double> Differences(const std::vector<double>& Case, const std::vector<double>& Reference);

// The order in which one round runs Count cases.
std::vector<std::size_t> ShuffledOrder(std::size_t Count, std::mt19937& Random);

}  // namespace bench
