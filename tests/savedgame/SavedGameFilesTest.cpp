// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and saves on real files: exactly the right bytes move, and a file
// that is not a saved game is refused and left as it was.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "Treasury.h"

using namespace savedgame;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;

namespace {

TBytes ToBytes(const TRaceRecordBytes& Record) { return TBytes(Record.begin(), Record.end()); }

// Saves into the file at Path as it stands now.
TFileStatus SaveRaceIntoTheFileAsItIs(const std::string& Path, const TRaceSettings& Settings, std::int16_t Balance) {
  TFileSeen Seen = testsupport::SeenOf(Path);
  return SaveRace(Path, Seen, testsupport::RaceBytesOf(Path), Settings, Balance);
}
TFileStatus SaveTreasuryIntoTheFileAsItIs(const std::string& Path, std::int32_t Amount) {
  TFileSeen Seen = testsupport::SeenOf(Path);
  return SaveTreasury(Path, Seen, Amount);
}

}  // namespace

TEST(RaceFile, LoadReadsTheNameTheRecordAndTheMarkers) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME1.GAM");
  TRaceRecordBytes Record{};
  Record[0] = 4;    // Democracy
  Record[7] = 40;   // ship attack: any other value is +50
  Record[10] = 1;   // low gravity
  Record[15] = 7;   // rich
  Record[18] = 1;   // lithovore
  TGameImage(GameFileLength)
      .Set(RaceNameField.Offset, {'V', 'e', 'l', 'd', 'r', 'i', 'n', 0, 'x', 'y', 'z', 'w'})
      .Set(RaceRecord.Offset, ToBytes(Record))
      .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
      .Set(NegativeBalanceMarkerB.Offset, {200})
      .WriteTo(Path);

  const TLoadedRace Loaded = LoadRace(Path);
  ASSERT_TRUE(Loaded.Status.Ok()) << FullReason(Loaded.Status);
  EXPECT_EQ(Loaded.RaceName, "Veldrin");
  EXPECT_EQ(Loaded.Settings, DecodeRaceRecord(Record));
  EXPECT_EQ(Loaded.Settings.ShipAtt, 3);
  EXPECT_TRUE(Loaded.Settings.Rich);
  // The race's own bytes as they are, for the save to find again.
  const TRaceBytes Expected{{'V', 'e', 'l', 'd', 'r', 'i', 'n', 0, 'x', 'y', 'z', 'w'}, NegativeBalanceMarkerAValue, Record,
                            200};
  EXPECT_EQ(Loaded.Bytes, Expected);
}

// A balance of 0 counts as not negative, so only -1 and -29 may touch the markers. The record
// itself is written in all four cases.
TEST(RaceFile, SaveWritesTheRecordAndMarkersOnlyForANegativeBalance) {
  TRaceSettings Settings;
  Settings.Govt = 6;
  Settings.Telepath = true;
  Settings.Charisma = 2;
  const TBytes Encoded = ToBytes(EncodeRaceRecord(Settings));
  for (std::int16_t Balance : {std::int16_t{-1}, std::int16_t{-29}, std::int16_t{0}, std::int16_t{10}}) {
    SCOPED_TRACE(Balance);
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    // Markers that hold neither 3 nor 1 show whether a save touched them.
    TGameImage Image(GameFileLength);
    Image.Set(NegativeBalanceMarkerA.Offset, {0x55}).Set(NegativeBalanceMarkerB.Offset, {0x66});
    Image.WriteTo(Path);

    ASSERT_TRUE(SaveRaceIntoTheFileAsItIs(Path, Settings, Balance).Ok());

    // Expected is the original image plus the bytes that may change, and the whole file is
    // compared with it, so a write at a wrong offset or a change of length fails too.
    TGameImage Expected = Image;
    Expected.Set(RaceRecord.Offset, Encoded);
    if (Balance < 0)
      Expected.Set(NegativeBalanceMarkerA.Offset, {3}).Set(NegativeBalanceMarkerB.Offset, {1});
    EXPECT_EQ(ReadWholeFile(Path), Expected.Bytes());
  }
}

TEST(RaceFile, LoadThenSaveOfAnOddRecordWritesItsCanonicalForm) {
  TTempDir Dir;
  const std::string Path = Dir.File("ODD.GAM");
  TRaceRecordBytes Odd{};
  Odd[1] = 75;   // population growth: any other is +100 %, written as 100
  Odd[2] = 1;    // food +2 is stored as 1
  Odd[5] = 7;    // money: any other is +1.0, written as 2
  Odd[17] = 1;   // cybernetic and lithovore both set: cybernetic wins
  Odd[18] = 1;
  // Set changes Image itself, so from here on it holds the odd record that is on the disk.
  TGameImage Image(GameFileLength);
  Image.Set(RaceRecord.Offset, ToBytes(Odd)).WriteTo(Path);

  const TLoadedRace Loaded = LoadRace(Path);
  ASSERT_TRUE(Loaded.Status.Ok());
  ASSERT_TRUE(SaveRaceIntoTheFileAsItIs(Path, Loaded.Settings, 0).Ok());
  TRaceRecordBytes Canonical{};
  Canonical[1] = 100;
  Canonical[2] = 1;
  Canonical[5] = 2;
  Canonical[17] = 1;
  // Works on a copy of Image and lays the canonical record over the odd one. Position 18 goes from
  // 1 to 0, so the save has to write zero bytes as well. With a balance of 0 the markers stay as
  // they were.
  EXPECT_EQ(ReadWholeFile(Path), TGameImage(Image).Set(RaceRecord.Offset, ToBytes(Canonical)).Bytes());
}

// The lowest byte comes first: 232 + 3 * 256 is 1000. Negative amounts are two's complement, so
// 251 followed by three bytes of 255 is -5. The two extremes show that the top bit is taken as the
// sign.
TEST(Treasury, FourBytesLittleEndianSigned) {
  const struct {
    std::array<std::uint8_t, 4> Bytes;
    std::int32_t Amount;
  } Cases[] = {
      {{232, 3, 0, 0}, 1000},
      {{251, 255, 255, 255}, -5},
      {{255, 255, 255, 255}, -1},
      {{0, 0, 0, 128}, INT32_MIN},
      {{255, 255, 255, 127}, INT32_MAX},
      {{0, 0, 0, 0}, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Amount);
    TTempDir Dir;
    const std::string Path = Dir.File("T.GAM");
    TGameImage Image(testsupport::GameFileLength);
    Image.Set(TreasuryField.Offset, TBytes(Case.Bytes.begin(), Case.Bytes.end())).WriteTo(Path);

    const TLoadedTreasury Loaded = LoadTreasury(Path);
    ASSERT_TRUE(Loaded.Status.Ok());
    EXPECT_EQ(Loaded.Amount, Case.Amount);

    // Save another amount, then this one back: only the four bytes ever change.
    ASSERT_TRUE(SaveTreasuryIntoTheFileAsItIs(Path, 12345).Ok());
    // 12345 is 0x3039, so 0x39 is stored before 0x30. The change is made to a copy, since Image
    // must keep the first amount for the comparison after the second save.
    EXPECT_EQ(ReadWholeFile(Path), TGameImage(Image).Set(TreasuryField.Offset, {0x39, 0x30, 0, 0}).Bytes());
    ASSERT_TRUE(SaveTreasuryIntoTheFileAsItIs(Path, Case.Amount).Ok());
    EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());
  }
}

// The minimum length itself has to be accepted, for loading and for saving, and a save must not
// make such a file longer.
TEST(Treasury, AFileJustLongEnoughForTheTreasuryIsAccepted) {
  TTempDir Dir;
  const std::string Path = Dir.File("SHORT.GAM");
  TGameImage Image(TreasuryFileMinimumLength);
  Image.WriteTo(Path);
  EXPECT_TRUE(LoadTreasury(Path).Status.Ok());
  ASSERT_TRUE(SaveTreasuryIntoTheFileAsItIs(Path, -1).Ok());
  EXPECT_EQ(ReadWholeFile(Path), TGameImage(Image).Set(TreasuryField.Offset, {255, 255, 255, 255}).Bytes());
}

// The length lies between the two minimums: enough for the treasury, too little for the race
// fields. The negative balance asks for the markers as well, and still not one byte may be
// written.
TEST(SavedGameFiles, RaceTransfersRefuseAFileThatOnlyHoldsTheTreasury) {
  TTempDir Dir;
  const std::string Path = Dir.File("T.GAM");
  const TGameImage Image(TreasuryFileMinimumLength + 1000);
  Image.WriteTo(Path);
  EXPECT_EQ(LoadRace(Path).Status.Failure, TFileFailure::TooShort);
  // The state is taken from this same file, so only its length can be the ground for the refusal.
  EXPECT_EQ(SaveRaceIntoTheFileAsItIs(Path, TRaceSettings{}, -1).Failure, TFileFailure::TooShort);
  EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());
}
