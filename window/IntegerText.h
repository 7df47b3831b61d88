// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a field's text as a signed 32-bit integer, as the editors' users
// type it: trailing blanks dropped, leading blanks skipped, then an optional
// sign and one or more decimal digits. Plain C++, so that it can be fuzzed on
// its own.

#include <cstdint>
#include <optional>
#include <string_view>

namespace window {

// The value of Text, or nothing when Text is not such a number or does not
// fit a signed 32-bit integer.
std::optional<std::int32_t> ParseInteger(std::string_view Text);

}  // namespace window
