// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The race record codec on any bytes: decoding accepts every record and gives
// settings in range; encoding writes only the bytes the game knows, even for
// settings out of range; a decoded record encodes and decodes back to itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>

#include "CanonicalRaceBytes.h"
#include "FuzzCheck.h"
#include "RaceRecordCodec.h"

using namespace savedgame;

namespace {

// CanonicalBytes as a lookup table, built once.
struct TCanonical {
  std::array<std::array<bool, 256>, RaceRecord.Width> Allowed{};
  TCanonical() {
    for (std::size_t Position = 0; Position < RaceRecord.Width; ++Position)
      for (int Value : gamefacts::CanonicalBytes(Position)) Allowed[Position][static_cast<std::size_t>(Value)] = true;
  }
  bool Holds(const TRaceRecordBytes& Record) const {
    for (std::size_t Position = 0; Position < Record.size(); ++Position)
      if (!Allowed[Position][Record[Position]]) return false;
    return true;
  }
};

bool Within(int Value, int Low, int High) { return Value >= Low && Value <= High; }

bool InRange(const TRaceSettings& S) {
  return Within(S.Govt, -1, 7) && Within(S.PopGrow, 0, 3) && Within(S.Food, 0, 3) && Within(S.Industry, -1, 254) &&
         Within(S.Science, -1, 254) && Within(S.Money, 0, 3) && Within(S.ShipDef, 0, 3) &&
         Within(S.ShipAtt, 0, 3) && Within(S.GdCombat, 0, 3) && Within(S.Spies, 0, 3) &&
         Within(S.CybLith, 0, 2) && Within(S.Charisma, 0, 2) && Within(S.Creative, 0, 2) && !(S.Poor && S.Rich);
}

TRaceSettings AnySettings(FuzzedDataProvider& Data) {
  TRaceSettings S;
  for (int* Pick : {&S.Govt, &S.PopGrow, &S.Food, &S.Industry, &S.Science, &S.Money, &S.ShipDef, &S.ShipAtt,
                    &S.GdCombat, &S.Spies, &S.CybLith, &S.Charisma, &S.Creative})
    *Pick = Data.ConsumeIntegral<int>();
  for (bool* Flag : {&S.Aquatic, &S.Subterr, &S.Tolerant, &S.Trader, &S.Telepath, &S.Lucky, &S.Omni, &S.Stealth,
                     &S.TransDim, &S.Warlord, &S.LowG, &S.HiG, &S.Large, &S.Poor, &S.Rich, &S.Artifact})
    *Flag = Data.ConsumeBool();
  return S;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Bytes, std::size_t Size) {
  static const TCanonical Canonical;
  FuzzedDataProvider Data(Bytes, Size);

  TRaceRecordBytes Stored{};
  const std::size_t Taken = Data.ConsumeData(Stored.data(), Stored.size());
  (void)Taken;  // a shorter input leaves zeros, as a record may hold
  const TRaceSettings Decoded = DecodeRaceRecord(Stored);
  FUZZ_CHECK(InRange(Decoded));
  const TRaceRecordBytes Encoded = EncodeRaceRecord(Decoded);
  FUZZ_CHECK(Canonical.Holds(Encoded));
  FUZZ_CHECK(DecodeRaceRecord(Encoded) == Decoded);

  // Settings that no window would hold still encode to known bytes only.
  const TRaceRecordBytes Clamped = EncodeRaceRecord(AnySettings(Data));
  FUZZ_CHECK(Canonical.Holds(Clamped));
  FUZZ_CHECK(EncodeRaceRecord(DecodeRaceRecord(Clamped)) == Clamped);
  return 0;
}
