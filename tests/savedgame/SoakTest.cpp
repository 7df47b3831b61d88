// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ten thousand loads and saves of each editor's fields on one file: no
// descriptor is left open, every load sees the last save, and the file ends
// as exactly the expected image.
#include <gtest/gtest.h>

#include <functional>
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

// Counted for each row of Soaks, so a descriptor lost once per cycle would show up as a difference
// of ten thousand.
constexpr int Cycles = 10000;

// One editor's fields. Cycle loads Path, checks that it holds what Expected
// says, saves new values drawn from Random and records them in Expected.
struct TSoak {
  const char* Name;
  // On entry Expected has to mirror the file at Path, and Cycle must leave it so again, because
  // the next cycle checks its load against it. Random also carries on from cycle to cycle.
  std::function<void(const std::string& Path, std::mt19937& Random, TGameImage& Expected)> Cycle;
};

// Copies the bytes of one field out of the image; the field has to lie wholly within it.
TBytes Field(const TGameImage& Image, const TField& Where) {
  const auto Start = Image.Bytes().begin() + Where.Offset;
  return TBytes(Start, Start + Where.Width);
}

const TSoak Soaks[] = {
    {"race",
     [](const std::string& Path, std::mt19937& Random, TGameImage& Expected) {
       TLoadedRace Loaded = LoadRace(Path);
       ASSERT_TRUE(Loaded.Status.Ok()) << FullReason(Loaded.Status);
       TRaceRecordBytes Last;
       const TBytes Stored = Field(Expected, RaceRecord);
       std::copy(Stored.begin(), Stored.end(), Last.begin());
       // The expected settings are decoded from the image, not remembered, so the first cycle,
       // before any save, can be checked in the same way.
       ASSERT_EQ(Loaded.Settings, DecodeRaceRecord(Last));

       TRaceRecordBytes Random31;
       for (std::uint8_t& Byte : Random31) Byte = static_cast<std::uint8_t>(Random());
       const TRaceSettings Next = DecodeRaceRecord(Random31);
       const auto Balance = static_cast<std::int16_t>(static_cast<int>(Random() % 40) - 30);
       ASSERT_TRUE(SaveRace(Path, Loaded.File, Loaded.Bytes, Next, Balance).Ok());
       const TRaceRecordBytes Written = EncodeRaceRecord(Next);
       Expected.Set(RaceRecord.Offset, TBytes(Written.begin(), Written.end()));
       if (Balance < 0) {
         Expected.Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue});
         Expected.Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue});
       }
     }},
    {"treasury",
     [](const std::string& Path, std::mt19937& Random, TGameImage& Expected) {
       TLoadedTreasury Loaded = LoadTreasury(Path);
       ASSERT_TRUE(Loaded.Status.Ok()) << FullReason(Loaded.Status);
       const TBytes Stored = Field(Expected, TreasuryField);
       ASSERT_EQ(Loaded.Amount, DecodeTreasury({Stored[0], Stored[1], Stored[2], Stored[3]}));

       // The generator's 32 bits are taken as they are, so negative amounts come up as often as
       // positive ones.
       const auto Next = static_cast<std::int32_t>(Random());
       ASSERT_TRUE(SaveTreasury(Path, Loaded.File, Next).Ok());
       const auto Written = EncodeTreasury(Next);
       Expected.Set(TreasuryField.Offset, TBytes(Written.begin(), Written.end()));
     }},
};

}  // namespace

TEST(Soak, LoadsAndSavesLeakNothingAndKeepTheFileExact) {
  for (const TSoak& Soak : Soaks) {
    SCOPED_TRACE(Soak.Name);
    TTempDir Dir;
    const std::string Path = Dir.File("SOAK.GAM");
    TGameImage Expected(testsupport::GameFileLength);
    Expected.WriteTo(Path);
    // Each row starts from the same seed, so its values do not depend on the rows before it.
    std::mt19937 Random(7);
    // Counted after the file has been written and before the first cycle, so descriptors that the
    // test process already holds do not matter.
    const int Descriptors = testsupport::OpenDescriptorCount();

    for (int Cycle = 0; Cycle < Cycles; ++Cycle) {
      Soak.Cycle(Path, Random, Expected);
      // A failed ASSERT inside Cycle returns only from that function. Without this check the loop
      // would go on with an Expected that no longer matches the file.
      if (testing::Test::HasFatalFailure()) FAIL() << "in cycle " << Cycle;
    }

    EXPECT_EQ(testsupport::OpenDescriptorCount(), Descriptors);
    // The loads compare only their own fields; this compares every byte, markers included.
    EXPECT_EQ(testsupport::ReadWholeFile(Path), Expected.Bytes());
  }
}
