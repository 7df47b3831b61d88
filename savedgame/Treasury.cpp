#include "Treasury.h"

#include "FieldMap.h"
#include "FileSteps.h"
#include "SavedGameFile.h"

namespace savedgame {

std::array<std::uint8_t, 4> EncodeTreasury(std::int32_t Amount) {
  const auto Bits = static_cast<std::uint32_t>(Amount);
  return {static_cast<std::uint8_t>(Bits), static_cast<std::uint8_t>(Bits >> 8),
          static_cast<std::uint8_t>(Bits >> 16), static_cast<std::uint8_t>(Bits >> 24)};
}

std::int32_t DecodeTreasury(const std::array<std::uint8_t, 4>& Bytes) {
  const std::uint32_t Bits = std::uint32_t{Bytes[0]} | std::uint32_t{Bytes[1]} << 8 |
                             std::uint32_t{Bytes[2]} << 16 | std::uint32_t{Bytes[3]} << 24;
  return static_cast<std::int32_t>(Bits);  // two's complement, as C++20 defines it
}

namespace {

TFileStatus ReadTreasury(const std::string& FileName, std::array<std::uint8_t, 4>& Bytes,
                         TFileIdentity& Identity) {
  TSavedGameFile File;
  RETURN_IF_FAILED(File.OpenForReading(FileName));
  Identity = File.Identity();
  RETURN_IF_FAILED(File.RequireLength(TreasuryFileMinimumLength));
  File.Seek(TreasuryField.Offset);
  RETURN_IF_FAILED(File.Read(Bytes));
  return File.Close();
}

}  // namespace

TLoadedTreasury LoadTreasury(const std::string& FileName) {
  std::array<std::uint8_t, 4> Bytes{};
  TLoadedTreasury Loaded;
  Loaded.Status = ReadTreasury(FileName, Bytes, Loaded.Identity);
  if (Loaded.Status.Ok()) Loaded.Amount = DecodeTreasury(Bytes);
  else Loaded.Identity = {};
  return Loaded;
}

TFileStatus SaveTreasury(const std::string& FileName, const TFileIdentity& Loaded, std::int32_t Amount) {
  const std::array<std::uint8_t, 4> Bytes = EncodeTreasury(Amount);
  TSavedGameFile File;
  RETURN_IF_FAILED(File.OpenForWriting(FileName, Loaded));
  RETURN_IF_FAILED(File.RequireLength(TreasuryFileMinimumLength));
  File.Seek(TreasuryField.Offset);
  RETURN_IF_FAILED(File.Write(Bytes));
  RETURN_IF_FAILED(File.Flush());
  return File.Close();
}

}  // namespace savedgame
