// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four transfers of the two editors, each with the shortest file it
// accepts, for tests that run each of them on the same kind of file.

#include <cstdint>
#include <functional>
#include <string>

#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
#include "Treasury.h"

namespace testsupport {

struct TTransfer {
  const char* Name;
  std::uint32_t MinimumLength;
  bool Writes;
  std::function<savedgame::TFileStatus(const std::string&)> Run;
};

inline const TTransfer Transfers[] = {
    {"race load", savedgame::RaceFileMinimumLength, false,
     [](const std::string& P) { return savedgame::LoadRace(P).Status; }},
    {"race save", savedgame::RaceFileMinimumLength, true,
     [](const std::string& P) {
       savedgame::TFileSeen Seen = SeenOf(P);
       return savedgame::SaveRace(P, Seen, RaceBytesOf(P), savedgame::TRaceSettings{}, -5);
     }},
    {"treasury load", savedgame::TreasuryFileMinimumLength, false,
     [](const std::string& P) { return savedgame::LoadTreasury(P).Status; }},
    {"treasury save", savedgame::TreasuryFileMinimumLength, true,
     [](const std::string& P) {
       savedgame::TFileSeen Seen = SeenOf(P);
       return savedgame::SaveTreasury(P, Seen, 7);
     }},
};

}  // namespace testsupport
