// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceFile.h"

#include "FieldMap.h"
#include "FieldTransfer.h"
#include "RaceRecordCodec.h"

namespace savedgame {

TLoadedRace LoadRace(const std::string& FileName) {
  TRaceNameBytes Name{};
  TRaceRecordBytes Record{};
  const TFieldRead Fields[] = {{RaceNameField.Offset, Name}, {RaceRecord.Offset, Record}};
  TLoadedRace Loaded;
  Loaded.Status = ReadFields(FileName, RaceFileMinimumLength, Fields, Loaded.File);
  if (Loaded.Status.Ok()) {
    Loaded.RaceName = DecodeRaceName(Name);
    Loaded.Settings = DecodeRaceRecord(Record);
  }
  return Loaded;
}

TFileStatus SaveRace(const std::string& FileName, TFileSeen& Loaded, const TRaceSettings& Settings,
                     std::int16_t Balance) {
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
  return WriteFields(FileName, Loaded, true, RaceFileMinimumLength, std::span(Fields, Count));
}

}  // namespace savedgame
