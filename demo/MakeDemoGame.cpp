// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a demo saved game: a file of a saved game's length, filled with a
// plain pattern, with a sample race and treasury where the editors look.
// Usage: make-demo-game PATH
#include <cstdio>
#include <fstream>
#include <vector>

#include "FieldMap.h"
#include "RaceRecordCodec.h"
#include "Treasury.h"

using namespace savedgame;

int main(int ArgC, char** ArgV) {
  if (ArgC != 2) {
    std::fprintf(stderr, "usage: make-demo-game PATH\n");
    return 2;
  }
  std::vector<unsigned char> Game(RaceFileMinimumLength + 4096, 0);

  const char Name[] = "Zorgons";
  std::copy(Name, Name + sizeof Name - 1, Game.begin() + RaceNameField.Offset);

  TRaceSettings Race;
  Race.Govt = 3;         // Imperium
  Race.PopGrow = 2;      // +50 %
  Race.Industry = 1;
  Race.ShipAtt = 2;      // +20
  Race.Charisma = 0;     // repulsive
  Race.Trader = true;
  Race.LowG = true;
  Race.Rich = true;
  const TRaceRecordBytes Record = EncodeRaceRecord(Race);
  std::copy(Record.begin(), Record.end(), Game.begin() + RaceRecord.Offset);

  const auto Treasury = EncodeTreasury(2500);
  std::copy(Treasury.begin(), Treasury.end(), Game.begin() + TreasuryField.Offset);

  std::ofstream Out(ArgV[1], std::ios::binary | std::ios::trunc);
  Out.write(reinterpret_cast<const char*>(Game.data()), static_cast<std::streamsize>(Game.size()));
  Out.close();
  if (!Out) {
    std::perror(ArgV[1]);
    return 1;
  }
  return 0;
}
