// Ten thousand loads and saves of each editor's fields on one file: no
// descriptor is left open, every load sees the last save, and the file ends
// as exactly the expected image.
#include <gtest/gtest.h>

#include <random>

#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "Treasury.h"

using namespace savedgame;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;

namespace {

constexpr int Cycles = 10000;

}  // namespace

TEST(Soak, RaceLoadsAndSavesLeakNothingAndKeepTheFileExact) {
  TTempDir Dir;
  const std::string Path = Dir.File("SOAK.GAM");
  const TGameImage Image(testsupport::GameFileLength);
  Image.WriteTo(Path);
  std::mt19937 Random(7);
  const int Descriptors = testsupport::OpenDescriptorCount();

  TRaceSettings Saved = LoadRace(Path).Settings;
  bool EverNegative = false;
  for (int Cycle = 0; Cycle < Cycles; ++Cycle) {
    const TLoadedRace Loaded = LoadRace(Path);
    ASSERT_TRUE(Loaded.Status.Ok()) << Cycle << ": " << FullReason(Loaded.Status);
    ASSERT_EQ(Loaded.Settings, Saved) << Cycle;
    TRaceRecordBytes Random31;
    for (std::uint8_t& Byte : Random31) Byte = static_cast<std::uint8_t>(Random());
    Saved = DecodeRaceRecord(Random31);
    const auto Balance = static_cast<std::int16_t>(static_cast<int>(Random() % 40) - 30);
    EverNegative = EverNegative || Balance < 0;
    ASSERT_TRUE(SaveRace(Path, Loaded.Identity, Saved, Balance).Ok()) << Cycle;
  }

  EXPECT_EQ(testsupport::OpenDescriptorCount(), Descriptors);
  const TRaceRecordBytes Last = EncodeRaceRecord(Saved);
  TGameImage Expected = Image;
  Expected.Set(RaceRecord.Offset, TBytes(Last.begin(), Last.end()));
  ASSERT_TRUE(EverNegative);
  Expected.Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue});
  Expected.Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue});
  EXPECT_EQ(testsupport::ReadWholeFile(Path), Expected.Bytes());
}

TEST(Soak, TreasuryLoadsAndSavesLeakNothingAndKeepTheFileExact) {
  TTempDir Dir;
  const std::string Path = Dir.File("SOAK.GAM");
  const TGameImage Image(testsupport::GameFileLength);
  Image.WriteTo(Path);
  std::mt19937 Random(11);
  const int Descriptors = testsupport::OpenDescriptorCount();

  std::int32_t Saved = LoadTreasury(Path).Amount;
  for (int Cycle = 0; Cycle < Cycles; ++Cycle) {
    const TLoadedTreasury Loaded = LoadTreasury(Path);
    ASSERT_TRUE(Loaded.Status.Ok()) << Cycle << ": " << FullReason(Loaded.Status);
    ASSERT_EQ(Loaded.Amount, Saved) << Cycle;
    Saved = static_cast<std::int32_t>(Random());
    ASSERT_TRUE(SaveTreasury(Path, Loaded.Identity, Saved).Ok()) << Cycle;
  }

  EXPECT_EQ(testsupport::OpenDescriptorCount(), Descriptors);
  const auto Last = EncodeTreasury(Saved);
  EXPECT_EQ(testsupport::ReadWholeFile(Path),
            TGameImage(Image).Set(TreasuryField.Offset, TBytes(Last.begin(), Last.end())).Bytes());
}
