// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation between the race's bytes in a saved game and TRaceSettings.
// Decoding accepts every byte value; encoding writes only the canonical bytes.

#include <array>
#include <cstdint>
#include <string>

#include "FieldMap.h"
#include "RaceSettings.h"

namespace savedgame {

using TRaceNameBytes = std::array<std::uint8_t, RaceNameField.Width>;
using TRaceRecordBytes = std::array<std::uint8_t, RaceRecord.Width>;

// The characters before the first zero byte (all twelve when there is none),
// read as Windows-1252 and returned as UTF-8.
std::string DecodeRaceName(const TRaceNameBytes& Bytes);

TRaceSettings DecodeRaceRecord(const TRaceRecordBytes& Bytes);

// A choice outside its range is written as the nearest choice, the way the
// window shows it.
TRaceRecordBytes EncodeRaceRecord(const TRaceSettings& Settings);

}  // namespace savedgame
