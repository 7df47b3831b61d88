// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved games holding a chosen race, for the race editor's window tests.

#include <initializer_list>
#include <string>
#include <utility>

#include "GameFiles.h"
#include "RaceRecordCodec.h"

namespace racetests {

// The twelve bytes of a race name: Name's bytes, then zeros.
testsupport::TBytes NameBytes(const std::string& Name);
testsupport::TBytes Bytes(const savedgame::TRaceRecordBytes& Record);
// A record of zeros with the given bytes at the given positions.
savedgame::TRaceRecordBytes Record(std::initializer_list<std::pair<int, std::uint8_t>> Values);

// A saved game with the given race name and record.
testsupport::TGameImage Game(const std::string& RaceName, const savedgame::TRaceRecordBytes& Race);
// The same at Path.
std::string MakeGameAt(const std::string& Path, const std::string& RaceName, const savedgame::TRaceRecordBytes& Race);
// The same in Dir, named FileName.
std::string MakeGame(const testsupport::TTempDir& Dir, const std::string& RaceName,
                     const savedgame::TRaceRecordBytes& Race, const std::string& FileName = "GAME1.GAM");

}  // namespace racetests
