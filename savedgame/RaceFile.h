// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading and saving the race of a saved game, in place.

#include <cstdint>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"
#include "RaceRecordCodec.h"
#include "RaceSettings.h"

namespace savedgame {

// The race's own bytes in a saved game as a load read them: its name, its
// record and the two marker bytes. A save writes only while the file still
// holds all of them.
struct TRaceBytes {
  TRaceNameBytes Name{};
  std::uint8_t MarkerA = 0;
  TRaceRecordBytes Record{};
  std::uint8_t MarkerB = 0;

  bool operator==(const TRaceBytes&) const = default;
};

struct TLoadedRace {
  TFileStatus Status;
  std::string RaceName;    // UTF-8
  TRaceSettings Settings;  // the defaults unless Status is Ok
  TFileSeen File;          // which file was read, and how it stood, for the save
  TRaceBytes Bytes;        // what was read, for the save (zeros unless Status is Ok)
};

// Reads the race name, the record and both marker bytes. A file too short to
// hold every byte that a race save would touch is refused.
TLoadedRace LoadRace(const std::string& FileName);

// Writes the race record; when Balance is negative the game also expects the
// two marker bytes, written before and after it. Nothing is written unless
// FileName still leads to the file that was loaded (Loaded), it is long
// enough to be a saved game, and its race is still the one the window shows:
// the file, read again under the save's hold, holds the bytes Shown that the
// load read (RaceChanged, with what differs, otherwise). Whatever else
// changed in the file since (the game's other bytes, its times, the
// treasury) does not stop the save. Success means the bytes are on the disk;
// a failure leaves the file as it was, unless the status says otherwise.
// After a failure that left it as it was, Loaded is the file as it is now
// (putting the old bytes back changes it too), for another try.
TFileStatus SaveRace(const std::string& FileName, TFileSeen& Loaded, const TRaceBytes& Shown,
                     const TRaceSettings& Settings, std::int16_t Balance);

}  // namespace savedgame
