// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversion.h"

#include <optional>
#include <string>

#include "IntegerText.h"

namespace window {

namespace {

// In the local 8-bit form in which the error box reads any exception's message.
std::string Message(const QString& OffendingText) {
  return QStringLiteral("'%1' is not a valid integer value.").arg(OffendingText).toLocal8Bit().toStdString();
}

}  // namespace

TConversionError::TConversionError(const QString& OffendingText)
    : std::runtime_error(Message(OffendingText)), Text(OffendingText) {}

std::int32_t StrToInt(const QString& Text) {
  // Only ASCII can make a number; anything else fails the parse as it should.
  const std::optional<std::int32_t> Value = ParseInteger(Text.toStdString());
  if (!Value) throw TConversionError(Text);
  return *Value;
}

}  // namespace window
