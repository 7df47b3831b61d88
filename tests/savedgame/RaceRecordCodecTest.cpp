// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

#include "CanonicalRaceBytes.h"
#include "RaceRecordCodec.h"

using savedgame::DecodeRaceName;
using savedgame::DecodeRaceRecord;
using savedgame::EncodeRaceRecord;
using savedgame::TRaceNameBytes;
using savedgame::TRaceRecordBytes;
using savedgame::TRaceSettings;

namespace {

// What 31 zero bytes decode to: government 0 (Feudal), everything else at its default.
TRaceSettings ZeroRecordSettings() {
  TRaceSettings S;
  // The zero record differs from default-built settings in the government alone: by default that
  // is 2, as the third check of ZeroRecordAndDefaults shows, while a stored 0 is a government of
  // its own. The other fields are left at their defaults, so a changed default shows up as a
  // failure in the tests that compare with this.
  S.Govt = 0;
  return S;
}

using TPlacedBytes = std::vector<std::pair<int, std::uint8_t>>;

// Positions not listed stay zero, so a test names only the bytes it cares about, and a comparison
// with the result also demands zeros everywhere else. Positions must lie in 0 to 30, since nothing
// here checks them.
TRaceRecordBytes RecordWith(const TPlacedBytes& Bytes) {
  TRaceRecordBytes Record{};
  for (auto [Position, Value] : Bytes) Record[static_cast<std::size_t>(Position)] = Value;
  return Record;
}

// One stored pattern taken through decode and encode. WrittenBack differs from Stored where
// several bytes mean the same choice: a population growth byte of 75 decodes to choice 3, which is
// written as 100.
struct TByteRule {
  const char* Name;
  TPlacedBytes Stored;
  std::function<void(TRaceSettings&)> Decoded;  // the change from ZeroRecordSettings()
  // The whole record expected from the encoder: a position left out must come back as zero, not
  // merely go unchecked. In the cybernetic and lithovore rule, leaving out position 18 says that
  // the losing byte is cleared.
  TPlacedBytes WrittenBack;
};

}  // namespace

TEST(RaceRecordCodec, ZeroRecordAndDefaults) {
  EXPECT_EQ(DecodeRaceRecord(TRaceRecordBytes{}), ZeroRecordSettings());
  EXPECT_EQ(EncodeRaceRecord(ZeroRecordSettings()), TRaceRecordBytes{});
  EXPECT_EQ(EncodeRaceRecord(TRaceSettings{}), RecordWith({{0, 2}}));
}

TEST(RaceRecordCodec, EveryByteRuleDecodesAndWritesBack) {
  // Negative amounts are stored in two's complement, so -50 is 256 - 50 = 206 and -20 is 236.
  // Industry and Science hold the number itself instead of a choice, and there only 255 is read as
  // negative: Industry 254 decodes to 254, not to -2.
  const TByteRule Rules[] = {
      {"Govt 7", {{0, 7}}, [](auto& S) { S.Govt = 7; }, {{0, 7}}},
      {"Govt 8 is none", {{0, 8}}, [](auto& S) { S.Govt = -1; }, {{0, 255}}},
      {"Govt 9 is none", {{0, 9}}, [](auto& S) { S.Govt = -1; }, {{0, 255}}},
      {"Govt 255 is none", {{0, 255}}, [](auto& S) { S.Govt = -1; }, {{0, 255}}},
      {"PopGrow -50%", {{1, 206}}, [](auto& S) { S.PopGrow = 0; }, {{1, 206}}},
      {"PopGrow +50%", {{1, 50}}, [](auto& S) { S.PopGrow = 2; }, {{1, 50}}},
      {"PopGrow +100%", {{1, 100}}, [](auto& S) { S.PopGrow = 3; }, {{1, 100}}},
      {"PopGrow any other", {{1, 75}}, [](auto& S) { S.PopGrow = 3; }, {{1, 100}}},
      {"Food -1/2", {{2, 255}}, [](auto& S) { S.Food = 0; }, {{2, 255}}},
      {"Food +1 is stored as 2", {{2, 2}}, [](auto& S) { S.Food = 2; }, {{2, 2}}},
      {"Food +2 is stored as 1", {{2, 1}}, [](auto& S) { S.Food = 3; }, {{2, 1}}},
      {"Food any other", {{2, 7}}, [](auto& S) { S.Food = 3; }, {{2, 1}}},
      {"Industry -1", {{3, 255}}, [](auto& S) { S.Industry = -1; }, {{3, 255}}},
      {"Industry 15", {{3, 15}}, [](auto& S) { S.Industry = 15; }, {{3, 15}}},
      {"Industry 254", {{3, 254}}, [](auto& S) { S.Industry = 254; }, {{3, 254}}},
      {"Science -1", {{4, 255}}, [](auto& S) { S.Science = -1; }, {{4, 255}}},
      {"Science 100", {{4, 100}}, [](auto& S) { S.Science = 100; }, {{4, 100}}},
      {"Money -0.5", {{5, 255}}, [](auto& S) { S.Money = 0; }, {{5, 255}}},
      {"Money +0.5", {{5, 1}}, [](auto& S) { S.Money = 2; }, {{5, 1}}},
      {"Money +1.0", {{5, 2}}, [](auto& S) { S.Money = 3; }, {{5, 2}}},
      {"Money any other", {{5, 7}}, [](auto& S) { S.Money = 3; }, {{5, 2}}},
      {"ShipDef -20", {{6, 236}}, [](auto& S) { S.ShipDef = 0; }, {{6, 236}}},
      {"ShipDef +20", {{6, 20}}, [](auto& S) { S.ShipDef = 2; }, {{6, 20}}},
      {"ShipDef +40", {{6, 40}}, [](auto& S) { S.ShipDef = 3; }, {{6, 40}}},
      {"ShipDef any other", {{6, 50}}, [](auto& S) { S.ShipDef = 3; }, {{6, 40}}},
      {"ShipAtt -20", {{7, 236}}, [](auto& S) { S.ShipAtt = 0; }, {{7, 236}}},
      {"ShipAtt +20", {{7, 20}}, [](auto& S) { S.ShipAtt = 2; }, {{7, 20}}},
      {"ShipAtt +50", {{7, 50}}, [](auto& S) { S.ShipAtt = 3; }, {{7, 50}}},
      {"ShipAtt any other", {{7, 40}}, [](auto& S) { S.ShipAtt = 3; }, {{7, 50}}},
      {"GdCombat -10", {{8, 246}}, [](auto& S) { S.GdCombat = 0; }, {{8, 246}}},
      {"GdCombat +10", {{8, 10}}, [](auto& S) { S.GdCombat = 2; }, {{8, 10}}},
      {"GdCombat +20", {{8, 20}}, [](auto& S) { S.GdCombat = 3; }, {{8, 20}}},
      {"GdCombat any other", {{8, 236}}, [](auto& S) { S.GdCombat = 3; }, {{8, 20}}},
      {"Spies -10", {{9, 246}}, [](auto& S) { S.Spies = 0; }, {{9, 246}}},
      {"Spies +10", {{9, 10}}, [](auto& S) { S.Spies = 2; }, {{9, 10}}},
      {"Spies +20", {{9, 20}}, [](auto& S) { S.Spies = 3; }, {{9, 20}}},
      {"Spies any other", {{9, 255}}, [](auto& S) { S.Spies = 3; }, {{9, 20}}},
      {"Poor", {{15, 255}}, [](auto& S) { S.Poor = true; }, {{15, 255}}},
      {"Rich", {{15, 1}}, [](auto& S) { S.Rich = true; }, {{15, 1}}},
      {"Minerals any other is Rich", {{15, 7}}, [](auto& S) { S.Rich = true; }, {{15, 1}}},
      {"Cybernetic", {{17, 1}}, [](auto& S) { S.CybLith = 1; }, {{17, 1}}},
      {"Lithovore", {{18, 1}}, [](auto& S) { S.CybLith = 2; }, {{18, 1}}},
      {"Cybernetic wins over lithovore", {{17, 1}, {18, 1}}, [](auto& S) { S.CybLith = 1; }, {{17, 1}}},
      {"Cybernetic byte 2 is not set", {{17, 2}, {18, 1}}, [](auto& S) { S.CybLith = 2; }, {{18, 1}}},
      {"Repulsive", {{19, 1}}, [](auto& S) { S.Charisma = 0; }, {{19, 1}}},
      {"Charismatic", {{20, 1}}, [](auto& S) { S.Charisma = 2; }, {{20, 1}}},
      {"Repulsive wins over charismatic", {{19, 1}, {20, 1}}, [](auto& S) { S.Charisma = 0; }, {{19, 1}}},
      {"Uncreative", {{21, 1}}, [](auto& S) { S.Creative = 0; }, {{21, 1}}},
      {"Creative", {{22, 1}}, [](auto& S) { S.Creative = 2; }, {{22, 1}}},
      {"Uncreative wins over creative", {{21, 1}, {22, 1}}, [](auto& S) { S.Creative = 0; }, {{21, 1}}},
      {"Pair bytes other than 1 are not set", {{19, 2}, {20, 255}, {21, 9}}, [](auto&) {}, {}},
  };
  for (const TByteRule& Rule : Rules) {
    SCOPED_TRACE(Rule.Name);
    // Built afresh for each rule, so that one rule's change does not carry over into the next.
    TRaceSettings Expected = ZeroRecordSettings();
    Rule.Decoded(Expected);
    const TRaceSettings Decoded = DecodeRaceRecord(RecordWith(Rule.Stored));
    // Compares all the settings, so a byte that also disturbs a field it does not own fails here.
    EXPECT_EQ(Decoded, Expected);
    // Encodes what was decoded, not Expected, so this is the load-then-save path of a record.
    EXPECT_EQ(EncodeRaceRecord(Decoded), RecordWith(Rule.WrittenBack));
  }
}

TEST(RaceRecordCodec, FlagBytesAreSetOnlyByOne) {
  using TFlag = bool TRaceSettings::*;
  // Bytes that stand for one yes or no each. Positions 15 and 17 to 22 are missing because they
  // share a field or exclude one another; the rule table above covers them.
  const std::pair<int, TFlag> Flags[] = {
      {10, &TRaceSettings::LowG},     {11, &TRaceSettings::HiG},     {12, &TRaceSettings::Aquatic},
      {13, &TRaceSettings::Subterr},  {14, &TRaceSettings::Large},   {16, &TRaceSettings::Artifact},
      {23, &TRaceSettings::Tolerant}, {24, &TRaceSettings::Trader},  {25, &TRaceSettings::Telepath},
      {26, &TRaceSettings::Lucky},    {27, &TRaceSettings::Omni},    {28, &TRaceSettings::Stealth},
      {29, &TRaceSettings::TransDim}, {30, &TRaceSettings::Warlord},
  };
  for (auto [Position, Flag] : Flags) {
    SCOPED_TRACE(Position);
    TRaceSettings Set = ZeroRecordSettings();
    Set.*Flag = true;
    EXPECT_EQ(DecodeRaceRecord(RecordWith({{Position, 1}})), Set);
    EXPECT_EQ(EncodeRaceRecord(Set), RecordWith({{Position, 1}}));
    // A decoder that took any nonzero byte as set would pass the checks with 1 and fail on these
    // two.
    for (std::uint8_t NotSet : {std::uint8_t{2}, std::uint8_t{255}})
      EXPECT_EQ(DecodeRaceRecord(RecordWith({{Position, NotSet}})), ZeroRecordSettings());
  }
}

TEST(RaceRecordCodec, OutOfRangeChoicesEncodeAsTheNearestChoice) {
  // Choices beyond either end go to that end: PopGrow 9 becomes 3 and is written as 100, Money -3
  // becomes 0 and is written as 255. Two fields differ: a government past the last one becomes
  // none, not 7, and Industry is not held to a range but keeps its low eight bits.
  TRaceSettings S;
  S.Govt = 12;
  S.PopGrow = 9;
  S.Money = -3;
  S.CybLith = 5;
  S.Charisma = -1;
  S.Industry = 256;
  const TRaceRecordBytes Bytes = EncodeRaceRecord(S);
  EXPECT_EQ(Bytes[0], 255);  // no government
  EXPECT_EQ(Bytes[1], 100);  // +100 %
  EXPECT_EQ(Bytes[5], 255);  // -0.5
  EXPECT_EQ(Bytes[18], 1);   // lithovore
  EXPECT_EQ(Bytes[19], 1);   // repulsive
  EXPECT_EQ(Bytes[3], 0);    // 256 modulo 256
}

namespace {

// Stored itself need not come back, since odd bytes are normalised. What must hold is that one
// decode and encode settles the record: the settings survive it, and a second pass changes no
// byte.
void ExpectStableAndCanonical(const TRaceRecordBytes& Stored) {
  const TRaceSettings First = DecodeRaceRecord(Stored);
  const TRaceRecordBytes Encoded = EncodeRaceRecord(First);
  EXPECT_EQ(DecodeRaceRecord(Encoded), First);
  EXPECT_EQ(EncodeRaceRecord(DecodeRaceRecord(Encoded)), Encoded);
  // The round trip alone would miss an encoder and a decoder that agree on a wrong byte, so each
  // written byte must also be in the separate table of values allowed at its position.
  for (std::size_t Position = 0; Position < Encoded.size(); ++Position)
    EXPECT_TRUE(gamefacts::CanonicalBytes(Position).count(Encoded[Position]))
        << "position " << Position << " holds " << int{Encoded[Position]};
}

}  // namespace

TEST(RaceRecordCodec, EveryValueAtEveryPositionRoundTripsToCanonicalBytes) {
  for (std::size_t Position = 0; Position < TRaceRecordBytes{}.size(); ++Position) {
    // An int, because a std::uint8_t would wrap from 255 to 0 and the loop would never end.
    for (int Value = 0; Value < 256; ++Value) {
      SCOPED_TRACE(testing::Message() << "position " << Position << " value " << Value);
      TRaceRecordBytes Stored{};
      Stored[Position] = static_cast<std::uint8_t>(Value);
      ExpectStableAndCanonical(Stored);
      // A lone byte changes only its own field, so only its own position is written.
      const TRaceRecordBytes Encoded = EncodeRaceRecord(DecodeRaceRecord(Stored));
      // The untouched bytes were zero, and zero has to be written back as zero, the government at
      // position 0 included.
      for (std::size_t Other = 0; Other < Encoded.size(); ++Other) {
        if (Other != Position) {
          EXPECT_EQ(Encoded[Other], 0) << "position " << Other;
        }
      }
    }
  }
}

TEST(RaceRecordCodec, RandomRecordsRoundTripToCanonicalBytes) {
  // A fixed seed, so a failing record turns up again when the test is rerun with the same standard
  // library.
  std::mt19937 Random(20261222);
  // Draws int and narrows afterwards, as the standard does not allow std::uint8_t as this
  // distribution's type.
  std::uniform_int_distribution<int> AnyByte(0, 255);
  for (int Round = 0; Round < 5000; ++Round) {
    TRaceRecordBytes Stored;
    for (auto& Byte : Stored) Byte = static_cast<std::uint8_t>(AnyByte(Random));
    // Unlike the test above, this fills all the fields at once. Both bytes of a given pair being 1
    // has a chance of only 1 in 65536 per record, so which of the two wins is left to the rule
    // table.
    ExpectStableAndCanonical(Stored);
    // The checks in the helper do not stop the test by themselves; without this, one broken rule
    // could be reported thousands of times.
    if (testing::Test::HasFailure()) break;
  }
}

TEST(RaceName, DecodesUpToTheFirstZeroAsWindows1252) {
  const struct {
    const char* Name;
    // Bytes not listed are zero, so a short name ends by itself. The twelve-letter case fills the
    // field and leaves no terminator, so the decoder must also stop at the field's length.
    TRaceNameBytes Bytes;
    // The name in UTF-8: 0xE9 is U+00E9 and becomes C3 A9, while 0x80 is the euro sign, U+20AC,
    // and becomes E2 82 AC. The last case splits its literal because \x07b would be read as one
    // hex escape.
    std::string Expected;
  } Cases[] = {
      {"six letters then zeros", {'Z', 'o', 'r', 'g', 'o', 'n'}, "Zorgon"},
      {"twelve letters, no zero", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'},
       "ABCDEFGHIJKL"},
      {"first byte zero", {0, 'X', 'Y'}, ""},
      {"bytes after the zero are not the name", {'A', 'B', 0, 'C', 'D'}, "AB"},
      {"Latin-1 letters", {'R', 0xE9, 'm', 0xFC}, "R\xC3\xA9m\xC3\xBC"},
      {"Windows-1252 extras", {0x80, 0x99, 0x9F}, "\xE2\x82\xAC\xE2\x84\xA2\xC5\xB8"},
      {"undefined byte 0x81 stays a C1 control", {0x81}, "\xC2\x81"},
      {"control bytes are kept", {'a', 0x07, 'b'}, "a\x07" "b"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(DecodeRaceName(Case.Bytes), Case.Expected);
  }
}
