// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field's text read as an integer, and the error raised when it is not one.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace window {

// Raised when a text does not convert to an integer; Text is the offending
// text. Its message is the one the user sees: "'<text>' is not a valid
// integer value.".
class TConversionError : public std::runtime_error {
 public:
  explicit TConversionError(const QString& OffendingText);
  const QString Text;
};

// The value of Text read as a signed 32-bit integer (see IntegerText.h);
// raises TConversionError with Text when it does not convert.
std::int32_t StrToInt(const QString& Text);

}  // namespace window
