// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading and saving the treasury amount of a saved game, in place.

#include <array>
#include <cstdint>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"

namespace savedgame {

struct TLoadedTreasury {
  TFileStatus Status;
  std::int32_t Amount = 0;  // 0 unless Status is Ok
  TFileSeen File;           // which file was read, for the saves
};

// The amount is stored as a signed 32-bit integer, lowest byte first.
std::array<std::uint8_t, 4> EncodeTreasury(std::int32_t Amount);
std::int32_t DecodeTreasury(const std::array<std::uint8_t, 4>& Bytes);

TLoadedTreasury LoadTreasury(const std::string& FileName);
// Nothing is written unless FileName still leads to the file that was loaded
// (Loaded; what the file holds beside the amount may have changed since) and
// it is long enough. Success means the bytes are on the disk; a failure
// leaves the file as it was, unless the status says otherwise. After a save,
// and after a failure that left the file as it was, Loaded is the file as it
// is now, for the next save.
TFileStatus SaveTreasury(const std::string& FileName, TFileSeen& Loaded, std::int32_t Amount);

}  // namespace savedgame
