// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// One load or save (of a race or a treasury) and nothing else between two marker calls, for
// counting its system calls with strace. The markers are writes to the
// invalid descriptor -1, which strace shows and the kernel refuses at once.
// Usage: one-transfer load|save|treasury-load|treasury-save FILE
#include <cstring>
#include <string>
#include <unistd.h>

#include "RaceFile.h"
#include "Treasury.h"

int main(int ArgC, char** ArgV) {
  if (ArgC != 3) return 2;
  const std::string What = ArgV[1], Path = ArgV[2];
  savedgame::TRaceSettings Race;
  Race.Govt = 3;
  bool Ok = false;
  savedgame::TLoadedRace Loaded = savedgame::LoadRace(Path);
  [[maybe_unused]] ssize_t Marker = ::write(-1, "begin", 5);
  if (What == "load") Ok = savedgame::LoadRace(Path).Status.Ok();
  else if (What == "save") Ok = savedgame::SaveRace(Path, Loaded.File, Loaded.Bytes, Race, -3).Ok();
  else if (What == "treasury-load") Ok = savedgame::LoadTreasury(Path).Status.Ok();
  else if (What == "treasury-save") Ok = savedgame::SaveTreasury(Path, Loaded.File, 2500).Ok();
  Marker = ::write(-1, "end", 3);
  return Ok ? 0 : 1;
}
