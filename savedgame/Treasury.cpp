// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Treasury.h"

#include "FieldMap.h"
#include "FieldTransfer.h"

namespace savedgame {

std::array<std::uint8_t, 4> EncodeTreasury(std::int32_t Amount) {
  // Shifts on the unsigned form give the same bytes on any machine, negative amounts included: -2
  // becomes 0xFFFFFFFE, stored as FE FF FF FF.
  const auto Bits = static_cast<std::uint32_t>(Amount);
  return {static_cast<std::uint8_t>(Bits), static_cast<std::uint8_t>(Bits >> 8),
          static_cast<std::uint8_t>(Bits >> 16), static_cast<std::uint8_t>(Bits >> 24)};
}

std::int32_t DecodeTreasury(const std::array<std::uint8_t, 4>& Bytes) {
  const std::uint32_t Bits = std::uint32_t{Bytes[0]} | std::uint32_t{Bytes[1]} << 8 |
                             std::uint32_t{Bytes[2]} << 16 | std::uint32_t{Bytes[3]} << 24;
  return static_cast<std::int32_t>(Bits);  // two's complement, as C++20 defines it
}

TLoadedTreasury LoadTreasury(const std::string& FileName) {
  std::array<std::uint8_t, 4> Bytes{};
  // The entry refers to Bytes, so ReadFields fills that array directly.
  const TFieldRead Fields[] = {{TreasuryField.Offset, Bytes}};
  TLoadedTreasury Loaded;
  Loaded.Status = ReadFields(FileName, TreasuryFileMinimumLength, Fields, Loaded.File);
  // Decoding waits for success, so a failed read leaves Amount at 0.
  if (Loaded.Status.Ok()) Loaded.Amount = DecodeTreasury(Bytes);
  return Loaded;
}

TFileStatus SaveTreasury(const std::string& FileName, TFileSeen& Loaded, std::int32_t Amount) {
  const std::array<std::uint8_t, 4> Bytes = EncodeTreasury(Amount);
  // The amount is typed by the user: how the rest of the file stands does not matter.
  return WriteFields(FileName, Loaded, TreasuryFileMinimumLength, {}, TSaveWrites(WriteOf<TreasuryField>(Bytes)));
}

}  // namespace savedgame
