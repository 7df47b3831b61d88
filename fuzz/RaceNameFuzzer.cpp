// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Race names of any twelve bytes decode to valid UTF-8 holding one character
// per byte before the first zero, each the byte's own Windows-1252 character.
#include <array>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RaceRecordCodec.h"

using namespace savedgame;

namespace {

// The code points of Text, or -1 for a text that is not valid UTF-8 (as
// written by an encoder: shortest forms, no surrogates, nothing beyond U+FFFF).
int CountCodePoints(const std::string& Text) {
  int Count = 0;
  for (std::size_t I = 0; I < Text.size(); ++Count) {
    const auto Lead = static_cast<unsigned char>(Text[I]);
    std::size_t Length = Lead < 0x80 ? 1 : (Lead >> 5) == 0x6 ? 2 : (Lead >> 4) == 0xE ? 3 : 0;
    if (Length == 0 || I + Length > Text.size()) return -1;
    unsigned CodePoint = Length == 1 ? Lead : Length == 2 ? (Lead & 0x1Fu) : (Lead & 0x0Fu);
    for (std::size_t K = 1; K < Length; ++K) {
      const auto Next = static_cast<unsigned char>(Text[I + K]);
      if ((Next >> 6) != 0x2) return -1;
      CodePoint = CodePoint << 6 | (Next & 0x3Fu);
    }
    if ((Length == 2 && CodePoint < 0x80) || (Length == 3 && CodePoint < 0x800)) return -1;
    if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF) return -1;
    I += Length;
  }
  return Count;
}

std::string DecodeOne(std::uint8_t Byte) {
  TRaceNameBytes Alone{};
  Alone[0] = Byte;
  return DecodeRaceName(Alone);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Bytes, std::size_t Size) {
  TRaceNameBytes Name{};
  for (std::size_t I = 0; I < Name.size() && I < Size; ++I) Name[I] = Bytes[I];

  const std::string Text = DecodeRaceName(Name);
  std::size_t Length = 0;
  while (Length < Name.size() && Name[Length] != 0) ++Length;
  FUZZ_CHECK(CountCodePoints(Text) == static_cast<int>(Length));
  FUZZ_CHECK(Text.find('\0') == std::string::npos);

  std::string ByteByByte;
  for (std::size_t I = 0; I < Length; ++I) ByteByByte += DecodeOne(Name[I]);
  FUZZ_CHECK(Text == ByteByByte);
  return 0;
}
