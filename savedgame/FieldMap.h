// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the editors' fields lie in a saved game. Offsets are absolute, counted
// in bytes from the start of the file; nothing else in the file is touched.

#include <cstdint>

namespace savedgame {

struct TField {
  std::uint32_t Offset;
  std::uint32_t Width;

  constexpr std::uint32_t End() const { return Offset + Width; }
};

// The race's name: single-byte characters, ended by a zero byte when shorter than 12.
inline constexpr TField RaceNameField{109091, 12};
// The treasury amount: signed 32-bit, little-endian.
inline constexpr TField TreasuryField{109120, 4};
// Set to 3 by a race save whose pick-point balance is negative.
inline constexpr TField NegativeBalanceMarkerA{109411, 1};
// The race picks and home-world attributes.
inline constexpr TField RaceRecord{111277, 31};
// Set to 1 by a race save whose pick-point balance is negative.
inline constexpr TField NegativeBalanceMarkerB{111339, 1};

inline constexpr std::uint8_t NegativeBalanceMarkerAValue = 3;
inline constexpr std::uint8_t NegativeBalanceMarkerBValue = 1;

// The shortest file that holds every byte a race load or save touches, and
// every byte a treasury load or save touches. Anything shorter is no saved game.
inline constexpr std::uint32_t RaceFileMinimumLength = NegativeBalanceMarkerB.End();
inline constexpr std::uint32_t TreasuryFileMinimumLength = TreasuryField.End();

static_assert(RaceFileMinimumLength == 111340);
static_assert(TreasuryFileMinimumLength == 109124);
static_assert(NegativeBalanceMarkerB.Offset == RaceRecord.Offset + 62);

}  // namespace savedgame
