// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field's conversion on any text, against a second reading built
// from the standard library: blanks around, an optional sign, decimal digits,
// and a value that fits a signed 32-bit integer; nothing else.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "FuzzCheck.h"
#include "IntegerText.h"

namespace {

std::optional<std::int32_t> Reference(std::string_view Text) {
  const std::size_t First = Text.find_first_not_of(' ');
  if (First == std::string_view::npos) return std::nullopt;
  Text = Text.substr(First, Text.find_last_not_of(' ') - First + 1);
  std::string_view Digits = Text;
  if (Digits.front() == '+' || Digits.front() == '-') Digits.remove_prefix(1);
  if (Digits.empty() || Digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // from_chars takes a minus sign but not a plus.
  if (Text.front() == '+') Text.remove_prefix(1);
  std::int32_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size()) return std::nullopt;
  return Value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Bytes, std::size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Bytes), Size);
  FUZZ_CHECK(window::ParseInteger(Text) == Reference(Text));
  return 0;
}
