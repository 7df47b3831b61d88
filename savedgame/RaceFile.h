// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading and saving the race of a saved game, in place.

#include <cstdint>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"
#include "RaceSettings.h"

namespace savedgame {

struct TLoadedRace {
  TFileStatus Status;
  std::string RaceName;    // UTF-8
  TRaceSettings Settings;  // the defaults unless Status is Ok
  TFileSeen File;          // which file was read, and how it stood, for the save
};

// Reads the race name and the race record. A file too short to hold every
// byte that a race save would touch is refused.
TLoadedRace LoadRace(const std::string& FileName);

// Writes the race record; when Balance is negative the game also expects the
// two marker bytes, written before and after it. Nothing is written unless
// FileName still leads to the file that was loaded (Loaded), unchanged since
// (the window shows what was read from it), and it is long enough to be a
// saved game. Success means the bytes are on the disk; a failure leaves the
// file as it was, unless the status says otherwise. After a failure that
// left it as it was, Loaded is the file as it is now (putting the old bytes
// back changes it too), for another try.
TFileStatus SaveRace(const std::string& FileName, TFileSeen& Loaded, const TRaceSettings& Settings,
                     std::int16_t Balance);

}  // namespace savedgame
