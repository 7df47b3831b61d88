// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceFile.h"

#include "FieldMap.h"
#include "FieldTransfer.h"

namespace savedgame {

TLoadedRace LoadRace(const std::string& FileName) {
  TLoadedRace Loaded;
  TRaceBytes& Read = Loaded.Bytes;
  const TFieldRead Fields[] = {{RaceNameField.Offset, Read.Name},
                               {NegativeBalanceMarkerA.Offset, std::span(&Read.MarkerA, 1)},
                               {RaceRecord.Offset, Read.Record},
                               {NegativeBalanceMarkerB.Offset, std::span(&Read.MarkerB, 1)}};
  Loaded.Status = ReadFields(FileName, RaceFileMinimumLength, Fields, Loaded.File);
  if (Loaded.Status.Ok()) {
    Loaded.RaceName = DecodeRaceName(Read.Name);
    Loaded.Settings = DecodeRaceRecord(Read.Record);
  } else {
    Read = {};
  }
  return Loaded;
}

TFileStatus SaveRace(const std::string& FileName, TFileSeen& Loaded, const TRaceBytes& Shown,
                     const TRaceSettings& Settings, std::int16_t Balance) {
  const TFieldCheck Race[] = {{RaceNameField.Offset, Shown.Name, RaceNamePart},
                              {NegativeBalanceMarkerA.Offset, std::span(&Shown.MarkerA, 1), RaceMarkersPart},
                              {RaceRecord.Offset, Shown.Record, RacePicksPart},
                              {NegativeBalanceMarkerB.Offset, std::span(&Shown.MarkerB, 1), RaceMarkersPart}};
  const TRaceRecordBytes Record = EncodeRaceRecord(Settings);
  const std::uint8_t MarkerA[] = {NegativeBalanceMarkerAValue};
  const std::uint8_t MarkerB[] = {NegativeBalanceMarkerBValue};
  // The record alone, or, for a negative balance, between the two markers.
  TFieldWrite Fields[3];
  std::size_t Count = 0;
  const bool Negative = Balance < 0;
  if (Negative) Fields[Count++] = {NegativeBalanceMarkerA.Offset, MarkerA};
  Fields[Count++] = {RaceRecord.Offset, Record};
  if (Negative) Fields[Count++] = {NegativeBalanceMarkerB.Offset, MarkerB};
  return WriteFields(FileName, Loaded, RaceFileMinimumLength, Race, std::span(Fields, Count));
}

}  // namespace savedgame
