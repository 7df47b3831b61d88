// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceFile.h"

#include "FieldMap.h"
#include "FieldTransfer.h"

namespace savedgame {
namespace {

// The span points at Byte itself, so Byte must outlive it; SaveRace passes members of Shown, which
// last through the call.
std::span<const std::uint8_t, 1> OneByte(const std::uint8_t& Byte) { return std::span<const std::uint8_t, 1>(&Byte, 1); }

}  // namespace

TLoadedRace LoadRace(const std::string& FileName) {
  TLoadedRace Loaded;
  TRaceBytes& Read = Loaded.Bytes;
  // Each span refers into Loaded.Bytes, so the read fills the raw bytes that are decoded below and
  // that a later save compares.
  const TFieldRead Fields[] = {{RaceNameField.Offset, Read.Name},
                               {NegativeBalanceMarkerA.Offset, std::span(&Read.MarkerA, 1)},
                               {RaceRecord.Offset, Read.Record},
                               {NegativeBalanceMarkerB.Offset, std::span(&Read.MarkerB, 1)}};
  Loaded.Status = ReadFields(FileName, RaceFileMinimumLength, Fields, Loaded.File);
  if (Loaded.Status.Ok()) {
    Loaded.RaceName = DecodeRaceName(Read.Name);
    Loaded.Settings = DecodeRaceRecord(Read.Record);
  } else {
    // Drops whatever a failed read left behind; RaceName stays empty and Settings keeps its
    // defaults.
    Read = {};
  }
  return Loaded;
}

TFileStatus SaveRace(const std::string& FileName, TFileSeen& Loaded, const TRaceBytes& Shown,
                     const TRaceSettings& Settings, std::int16_t Balance) {
  // The markers are checked even when the balance means they are not written. Both carry the same
  // part, so a refusal does not tell which differed.
  const TFieldCheck Race[] = {CheckOf<RaceNameField>(Shown.Name, RaceNamePart),
                              CheckOf<NegativeBalanceMarkerA>(OneByte(Shown.MarkerA), RaceMarkersPart),
                              CheckOf<RaceRecord>(Shown.Record, RacePicksPart),
                              CheckOf<NegativeBalanceMarkerB>(OneByte(Shown.MarkerB), RaceMarkersPart)};
  // The field writes only point into this array and the two marker arrays, so all three must live
  // until WriteFields returns.
  const TRaceRecordBytes Record = EncodeRaceRecord(Settings);
  const std::uint8_t MarkerA[] = {NegativeBalanceMarkerAValue};
  const std::uint8_t MarkerB[] = {NegativeBalanceMarkerBValue};
  // The record alone, or, for a negative balance, between the two markers.
  const TFieldWrite RecordWrite = WriteOf<RaceRecord>(Record);
  // A balance of -1 gives three writes; 0 or 500 gives one and leaves the marker bytes as they
  // are.
  const TSaveWrites Fields = Balance < 0 ? TSaveWrites(WriteOf<NegativeBalanceMarkerA>(MarkerA), RecordWrite,
                                                       WriteOf<NegativeBalanceMarkerB>(MarkerB))
                                         : TSaveWrites(RecordWrite);
  return WriteFields(FileName, Loaded, RaceFileMinimumLength, Race, Fields);
}

}  // namespace savedgame
