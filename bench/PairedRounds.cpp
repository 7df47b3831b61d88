// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairedRounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

// Takes its own copy because sorting the caller's vector would destroy the round order that Ratios
// and Differences pair by. No values give an estimate of all zeros.
TEstimate Estimate(std::vector<double> Values) {
  if (Values.empty()) return {};
  std::sort(Values.begin(), Values.end());
  const std::size_t Count = Values.size();
  const std::size_t Middle = Count / 2;
  const double Median = Count % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
  // Ranks n/2 -/+ 0.98 sqrt(n) (1.96 standard deviations of a fair coin's count):
  // for 100 values, the 40th and the 61st.
  const double Spread = 0.98 * std::sqrt(static_cast<double>(Count));
  const double LowRank = std::floor(static_cast<double>(Count) / 2 - Spread);
  const double HighRank = std::ceil(static_cast<double>(Count) / 2 + 1 + Spread);
  // The test comes before the cast, since a negative double has no defined conversion to an
  // unsigned type. Four values give rank 0, so the interval starts at the smallest.
  const std::size_t Low = LowRank < 1 ? 0 : static_cast<std::size_t>(LowRank) - 1;
  // Few values push the rank past the end: four give 5, cut to 4, index 3.
  const std::size_t High = std::min(Count, static_cast<std::size_t>(HighRank)) - 1;
  return {Median, Values[Low], Values[High]};
}

TQuartiles Quartiles(std::vector<double> Values) {
  if (Values.empty()) return {};
  std::sort(Values.begin(), Values.end());
  // Linear interpolation between the order statistics around each quarter.
  const auto At = [&](double Fraction) {
    // For 10, 20, 30, 40 the first quarter falls at position 0.75, giving 17.5.
    const double Position = Fraction * static_cast<double>(Values.size() - 1);
    const std::size_t Below = static_cast<std::size_t>(Position);
    // Keeps a single value from reading past the end.
    const std::size_t Above = std::min(Below + 1, Values.size() - 1);
    return Values[Below] + (Values[Above] - Values[Below]) * (Position - static_cast<double>(Below));
  };
  return {At(0.25), At(0.75)};
}

// Pairs by index, so both vectors must hold their rounds in the same order; a longer one's tail is
// ignored.
std::vector<double> Ratios(const std::vector<double>& Case, const std::vector<double>& Reference) {
  std::vector<double> Result;
  for (std::size_t Round = 0; Round < Case.size() && Round < Reference.size(); ++Round)
    Result.push_back(Case[Round] / Reference[Round]);
  return Result;
}

std::vector<double> Differences(const std::vector<double>& Case, const std::vector<double>& Reference) {
  std::vector<double> Result;
  for (std::size_t Round = 0; Round < Case.size() && Round < Reference.size(); ++Round)
    Result.push_back(Case[Round] - Reference[Round]);
  return Result;
}

// Advances the caller's generator, so successive calls differ while a fixed seed repeats the whole
// sequence.
std::vector<std::size_t> ShuffledOrder(std::size_t Count, std::mt19937& Random) {
  std::vector<std::size_t> Order(Count);
  std::iota(Order.begin(), Order.end(), std::size_t{0});
  std::shuffle(Order.begin(), Order.end(), Random);
  return Order;
}

}  // namespace bench
