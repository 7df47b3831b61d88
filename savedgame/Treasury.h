#pragma once
// Loading and saving the treasury amount of a saved game, in place.

#include <array>
#include <cstdint>
#include <string>

#include "FileStatus.h"

namespace savedgame {

struct TLoadedTreasury {
  TFileStatus Status;
  std::int32_t Amount = 0;  // 0 unless Status is Ok
};

// The amount is stored as a signed 32-bit integer, lowest byte first.
std::array<std::uint8_t, 4> EncodeTreasury(std::int32_t Amount);
std::int32_t DecodeTreasury(const std::array<std::uint8_t, 4>& Bytes);

TLoadedTreasury LoadTreasury(const std::string& FileName);
// Nothing is written to a file too short to be a saved game, and success
// means the bytes are on the disk.
TFileStatus SaveTreasury(const std::string& FileName, std::int32_t Amount);

}  // namespace savedgame
