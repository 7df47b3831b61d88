// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceRecordCodec.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace savedgame {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it
// leaves undefined map to the matching C1 control, as Windows itself does.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Windows1252ToUnicode(std::uint8_t Byte) {
  if (Byte >= 0x80 && Byte <= 0x9F) return Windows1252High[Byte - 0x80];
  return Byte;
}

void AppendUtf8(std::string& Text, char16_t CodePoint) {
  if (CodePoint < 0x80) {
    Text += static_cast<char>(CodePoint);
  } else if (CodePoint < 0x800) {
    Text += static_cast<char>(0xC0 | (CodePoint >> 6));
    Text += static_cast<char>(0x80 | (CodePoint & 0x3F));
  } else {
    Text += static_cast<char>(0xE0 | (CodePoint >> 12));
    Text += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (CodePoint & 0x3F));
  }
}

// A pick of four choices stored as one byte per choice. Decoding: the first
// three stored values name their choice, every other byte is the fourth.
struct TFourChoiceBytes {
  std::uint8_t Stored[4];

  int Decode(std::uint8_t Byte) const {
    for (int Choice = 0; Choice < 3; ++Choice)
      if (Byte == Stored[Choice]) return Choice;
    return 3;
  }
  std::uint8_t Encode(int Choice) const { return Stored[std::clamp(Choice, 0, 3)]; }
};

// The game stores signed picks as 8-bit two's complement: -50 is 206, -1 is 255.
constexpr TFourChoiceBytes PopGrowBytes{{206, 0, 50, 100}};
constexpr TFourChoiceBytes FoodBytes{{255, 0, 2, 1}};  // +1 is stored as 2 and +2 as 1
constexpr TFourChoiceBytes MoneyBytes{{255, 0, 1, 2}};
constexpr TFourChoiceBytes ShipDefBytes{{236, 0, 20, 40}};
constexpr TFourChoiceBytes ShipAttBytes{{236, 0, 20, 50}};
constexpr TFourChoiceBytes GdCombatBytes{{246, 0, 10, 20}};
constexpr TFourChoiceBytes SpiesBytes{{246, 0, 10, 20}};

int DecodeModifier(std::uint8_t Byte) { return Byte == 255 ? -1 : Byte; }
std::uint8_t EncodeModifier(int Value) {
  return Value == -1 ? std::uint8_t{255} : static_cast<std::uint8_t>(Value & 0xFF);
}

bool DecodeFlag(std::uint8_t Byte) { return Byte == 1; }
std::uint8_t EncodeFlag(bool Flag) { return Flag ? 1 : 0; }

// A pick of three choices stored as two flag bytes, one for each outer
// choice; neither set is the middle choice, and the first byte wins when both
// are set. Choice numbers name which index each byte stands for.
struct TPairBytes {
  int FirstChoice;
  int SecondChoice;
  int NeitherChoice;

  int Decode(std::uint8_t First, std::uint8_t Second) const {
    if (First == 1) return FirstChoice;
    if (Second == 1) return SecondChoice;
    return NeitherChoice;
  }
  // A choice outside 0..2 is written as the nearest one, the way the window shows it.
  std::pair<std::uint8_t, std::uint8_t> Encode(int Choice) const {
    const int Clamped = std::clamp(Choice, 0, 2);
    return {EncodeFlag(Clamped == FirstChoice), EncodeFlag(Clamped == SecondChoice)};
  }
};

constexpr TPairBytes CybLithPair{1, 2, 0};   // cybernetic, lithovore, neither
constexpr TPairBytes CharismaPair{0, 2, 1};  // repulsive, charismatic, neither
constexpr TPairBytes CreativePair{0, 2, 1};  // uncreative, creative, neither

}  // namespace

std::string DecodeRaceName(const TRaceNameBytes& Bytes) {
  std::string Name;
  for (std::uint8_t Byte : Bytes) {
    if (Byte == 0) break;
    AppendUtf8(Name, Windows1252ToUnicode(Byte));
  }
  return Name;
}

TRaceSettings DecodeRaceRecord(const TRaceRecordBytes& B) {
  TRaceSettings S;
  S.Govt = B[0] <= 7 ? B[0] : -1;
  S.PopGrow = PopGrowBytes.Decode(B[1]);
  S.Food = FoodBytes.Decode(B[2]);
  S.Industry = DecodeModifier(B[3]);
  S.Science = DecodeModifier(B[4]);
  S.Money = MoneyBytes.Decode(B[5]);
  S.ShipDef = ShipDefBytes.Decode(B[6]);
  S.ShipAtt = ShipAttBytes.Decode(B[7]);
  S.GdCombat = GdCombatBytes.Decode(B[8]);
  S.Spies = SpiesBytes.Decode(B[9]);
  S.LowG = DecodeFlag(B[10]);
  S.HiG = DecodeFlag(B[11]);
  S.Aquatic = DecodeFlag(B[12]);
  S.Subterr = DecodeFlag(B[13]);
  S.Large = DecodeFlag(B[14]);
  S.Poor = B[15] == 255;
  S.Rich = B[15] != 255 && B[15] != 0;
  S.Artifact = DecodeFlag(B[16]);
  S.CybLith = CybLithPair.Decode(B[17], B[18]);
  S.Charisma = CharismaPair.Decode(B[19], B[20]);
  S.Creative = CreativePair.Decode(B[21], B[22]);
  S.Tolerant = DecodeFlag(B[23]);
  S.Trader = DecodeFlag(B[24]);
  S.Telepath = DecodeFlag(B[25]);
  S.Lucky = DecodeFlag(B[26]);
  S.Omni = DecodeFlag(B[27]);
  S.Stealth = DecodeFlag(B[28]);
  S.TransDim = DecodeFlag(B[29]);
  S.Warlord = DecodeFlag(B[30]);
  return S;
}

TRaceRecordBytes EncodeRaceRecord(const TRaceSettings& S) {
  TRaceRecordBytes B{};
  // The window shows no government for anything outside 0..7; the game stores that as 255.
  B[0] = (S.Govt >= 0 && S.Govt <= 7) ? static_cast<std::uint8_t>(S.Govt) : std::uint8_t{255};
  B[1] = PopGrowBytes.Encode(S.PopGrow);
  B[2] = FoodBytes.Encode(S.Food);
  B[3] = EncodeModifier(S.Industry);
  B[4] = EncodeModifier(S.Science);
  B[5] = MoneyBytes.Encode(S.Money);
  B[6] = ShipDefBytes.Encode(S.ShipDef);
  B[7] = ShipAttBytes.Encode(S.ShipAtt);
  B[8] = GdCombatBytes.Encode(S.GdCombat);
  B[9] = SpiesBytes.Encode(S.Spies);
  B[10] = EncodeFlag(S.LowG);
  B[11] = EncodeFlag(S.HiG);
  B[12] = EncodeFlag(S.Aquatic);
  B[13] = EncodeFlag(S.Subterr);
  B[14] = EncodeFlag(S.Large);
  B[15] = S.Poor ? std::uint8_t{255} : S.Rich ? std::uint8_t{1} : std::uint8_t{0};
  B[16] = EncodeFlag(S.Artifact);
  std::tie(B[17], B[18]) = CybLithPair.Encode(S.CybLith);
  std::tie(B[19], B[20]) = CharismaPair.Encode(S.Charisma);
  std::tie(B[21], B[22]) = CreativePair.Encode(S.Creative);
  B[23] = EncodeFlag(S.Tolerant);
  B[24] = EncodeFlag(S.Trader);
  B[25] = EncodeFlag(S.Telepath);
  B[26] = EncodeFlag(S.Lucky);
  B[27] = EncodeFlag(S.Omni);
  B[28] = EncodeFlag(S.Stealth);
  B[29] = EncodeFlag(S.TransDim);
  B[30] = EncodeFlag(S.Warlord);
  return B;
}

}  // namespace savedgame
