// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One race: its picks and the six attributes of its home world. Every pick is
// the index of its choice in the race editor's list for that pick, so the
// window, the pick-point rules and the record codec all speak the same indexes.
// The defaults are the state that the race editor's Clear returns to.

namespace savedgame {

struct TRaceSettings {
  int Govt = 2;      // -1..7: Feudal, Confederation, Dictatorship, Imperium, Democracy,
                     // Federation, Unification, Galactic Unification; -1 none selected
  int PopGrow = 1;   // 0..3: -50 %, 0 %, +50 %, +100 %
  int Food = 1;      // 0..3: -1/2, +0, +1, +2
  int Industry = 0;  // -1..254; the window's counters keep it within -1..15
  int Science = 0;   // -1..254; likewise
  int Money = 1;     // 0..3: -0.5, +0, +0.5, +1.0
  int ShipDef = 1;   // 0..3: -20, +0, +20, +40
  int ShipAtt = 1;   // 0..3: -20, +0, +20, +50
  int GdCombat = 1;  // 0..3: -10, +0, +10, +20
  int Spies = 1;     // 0..3: -10, +0, +10, +20
  bool Aquatic = false;
  bool Subterr = false;
  int CybLith = 0;   // 0..2: neither, cybernetic, lithovore
  int Charisma = 1;  // 0..2: repulsive, neither, charismatic
  int Creative = 1;  // 0..2: uncreative, neither, creative
  bool Tolerant = false;
  bool Trader = false;
  bool Telepath = false;
  bool Lucky = false;
  bool Omni = false;
  bool Stealth = false;
  bool TransDim = false;
  bool Warlord = false;
  // The home world. Only a loaded file sets these; Poor and Rich are never both true.
  bool LowG = false;
  bool HiG = false;
  bool Large = false;
  bool Poor = false;
  bool Rich = false;
  bool Artifact = false;

  bool operator==(const TRaceSettings&) const = default;
};

}  // namespace savedgame
