// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntegerText.h"

namespace window {

// Trims spaces, takes at most one sign, then folds the digits into a 64-bit magnitude that is
// range-checked as it grows; every failure returns nothing.
std::optional<std::int32_t> ParseInteger(std::string_view Text) {
  while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
  while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);

  bool Negative = false;
  if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
    Negative = Text.front() == '-';
    Text.remove_prefix(1);
  }
  // Blank text and a lone sign both end here.
  if (Text.empty()) return std::nullopt;

  // Accumulated as a magnitude one past INT32_MAX, so that -2147483648 fits.
  constexpr std::int64_t Limit = std::int64_t{INT32_MAX} + 1;
  std::int64_t Magnitude = 0;
  for (const char Digit : Text) {
    if (Digit < '0' || Digit > '9') return std::nullopt;
    Magnitude = Magnitude * 10 + (Digit - '0');
    // Checked after each digit, so the next multiplication starts from 2147483648 at most and no
    // length of text can overflow 64 bits.
    if (Magnitude > Limit) return std::nullopt;
  }
  if (!Negative && Magnitude == Limit) return std::nullopt;
  return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

}  // namespace window
