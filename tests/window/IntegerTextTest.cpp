// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text-to-integer conversion of the amount field.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "Conversion.h"
#include "IntegerText.h"

using window::ParseInteger;

// Runs tables of texts through ParseInteger, which gives a number or nothing, and checks that
// StrToInt raises TConversionError where there is no number. A failing text is printed in quotes
// so that its blanks can be seen.
TEST(ParseInteger, AcceptsBlanksAroundASignedDecimalNumber) {
  const struct {
    const char* Text;
    std::int32_t Value;
  } Cases[] = {
      {"0", 0},
      {"1000", 1000},
      {"-5", -5},
      {"+7", 7},
      {" 5 ", 5},
      {"   -12", -12},
      {"42      ", 42},
      {"00000001", 1},
      {"-0", 0},
      {"99999999", 99999999},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"000000000002147483647", 2147483647},
  };
  for (const auto& Case : Cases) EXPECT_EQ(ParseInteger(Case.Text), Case.Value) << '"' << Case.Text << '"';
}

TEST(ParseInteger, RefusesEverythingElse) {
  // Only spaces count as blanks, so a tab or a line feed is refused. 2147483648 and -2147483649
  // lie one beyond the 32-bit limits, and the last text holds fullwidth digits, which are not
  // ASCII.
  const char* const Cases[] = {
      "",          "   ",         "-",          "+",           "12a",         "a12",
      "1 2",       "- 5",         "+-5",        "--5",         "5-",          "1.5",
      "0x10",      "$10",         "1e3",        "\t5",         "5\n",         "2147483648",
      "-2147483649", "99999999999", "+2147483648", "１２",
  };
  for (const char* Text : Cases) EXPECT_EQ(ParseInteger(Text), std::nullopt) << '"' << Text << '"';
  // A zero byte ends nothing: the text after it still counts.
  EXPECT_EQ(ParseInteger(std::string_view("5\0" "5", 3)), std::nullopt);
}

TEST(StrToInt, RaisesTheConversionErrorWithTheOffendingText) {
  EXPECT_EQ(window::StrToInt(" -5 "), -5);
  try {
    window::StrToInt(" 12a ");
    ADD_FAILURE() << "no conversion error";
  } catch (const window::TConversionError& Error) {
    // The error carries the text as given, with its outer spaces.
    EXPECT_EQ(Error.Text, " 12a ");
  }
}
