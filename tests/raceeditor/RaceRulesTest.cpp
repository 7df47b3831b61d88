// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "HomeWorldText.h"
#include "PickPointBalance.h"

using savedgame::TRaceSettings;

namespace {

// Checks the pick point arithmetic and the home world line as plain functions, with no window.
// Each test walks a table whose rows change a fresh TRaceSettings and name the exact result, so a
// row can be read and altered without regard to the others.
struct TCase {
  const char* Name;
  std::function<void(TRaceSettings&)> Change;  // from the defaults
  int Expected;
};

}  // namespace

// A row's cost is the difference from the default 10: Tolerant gives 0, so it costs 10. Production
// steps cost 3 each up to a flat 6, so Industry 1 leaves 7 while 2 and 254 both leave 4. Money 5
// is charged like Money 3, and a government of -1 like Feudal.
TEST(PickPointBalance, FromTheDefaults) {
  const TCase Cases[] = {
      {"defaults", [](auto&) {}, 10},
      {"Feudal", [](auto& S) { S.Govt = 0; }, 14},
      {"Confederation", [](auto& S) { S.Govt = 1; }, 14},
      {"no government", [](auto& S) { S.Govt = -1; }, 14},
      {"Imperium", [](auto& S) { S.Govt = 3; }, 10},
      {"Democracy", [](auto& S) { S.Govt = 4; }, 3},
      {"Federation", [](auto& S) { S.Govt = 5; }, 3},
      {"Unification", [](auto& S) { S.Govt = 6; }, 4},
      {"Galactic Unification", [](auto& S) { S.Govt = 7; }, 4},
      {"Tolerant", [](auto& S) { S.Tolerant = true; }, 0},
      {"Science 2", [](auto& S) { S.Science = 2; }, 4},
      {"Industry 2", [](auto& S) { S.Industry = 2; }, 4},
      {"Industry 1", [](auto& S) { S.Industry = 1; }, 7},
      {"Industry -1", [](auto& S) { S.Industry = -1; }, 13},
      {"Industry and Science 15", [](auto& S) { S.Industry = S.Science = 15; }, -2},
      {"Industry 254 costs the same flat 6", [](auto& S) { S.Industry = 254; }, 4},
      {"PopGrow +100%", [](auto& S) { S.PopGrow = 3; }, 4},
      {"Food +2", [](auto& S) { S.Food = 3; }, 3},
      {"Money +1.0", [](auto& S) { S.Money = 3; }, 2},
      {"ShipDef +20", [](auto& S) { S.ShipDef = 2; }, 7},
      {"ShipDef +40", [](auto& S) { S.ShipDef = 3; }, 3},
      {"ShipAtt +50", [](auto& S) { S.ShipAtt = 3; }, 6},
      {"GdCombat +10", [](auto& S) { S.GdCombat = 2; }, 8},
      {"Spies +20", [](auto& S) { S.Spies = 3; }, 4},
      {"Money above the last choice", [](auto& S) { S.Money = 5; }, 2},
      {"cybernetic", [](auto& S) { S.CybLith = 1; }, 6},
      {"lithovore", [](auto& S) { S.CybLith = 2; }, 0},
      {"charismatic", [](auto& S) { S.Charisma = 2; }, 7},
      {"creative", [](auto& S) { S.Creative = 2; }, 4},
      {"aquatic and subterranean", [](auto& S) { S.Aquatic = S.Subterr = true; }, -1},
      {"low gravity, poor", [](auto& S) { S.LowG = S.Poor = true; }, 16},
      {"high gravity, large, rich, artifacts",
       [](auto& S) { S.HiG = S.Large = S.Rich = S.Artifact = true; }, -2},
      {"every weakening choice",
       [](auto& S) {
         // Choice 0 is the weak end for these fields, whereas Industry and Science go down to -1.
         // Together the row gives back 40 points: 10 + 40 = 50.
         S.PopGrow = S.Food = S.Money = S.ShipDef = S.ShipAtt = S.GdCombat = S.Spies = 0;
         S.Industry = S.Science = -1;
         S.Govt = S.Charisma = S.Creative = 0;
       },
       50},
      {"every special ability",
       [](auto& S) {
         // The eight abilities cost 39 in total, 10 of it for Tolerant: 10 - 39 = -29.
         S.Tolerant = S.Trader = S.Telepath = S.Lucky = S.Omni = S.Stealth = S.TransDim = S.Warlord = true;
       },
       -29},
      {"everything at its dearest",
       [](auto& S) {
         // This row also catches costs that affect one another, since its total of 142 must be the
         // sum of the separate prices: 10 - 142 = -132.
         S.PopGrow = S.Food = S.Money = S.ShipDef = S.ShipAtt = S.GdCombat = S.Spies = 3;
         S.Industry = S.Science = 15;
         S.Govt = 4;
         S.CybLith = S.Charisma = S.Creative = 2;
         S.Aquatic = S.Subterr = S.HiG = S.Large = S.Rich = S.Artifact = true;
         S.Tolerant = S.Trader = S.Telepath = S.Lucky = S.Omni = S.Stealth = S.TransDim = S.Warlord = true;
       },
       -132},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Created anew for each row, so no change leaks into the next one.
    TRaceSettings S;
    Case.Change(S);
    EXPECT_EQ(racerules::PickPointBalance(S), Case.Expected);
  }
}

// The gravity pieces have no leading space but the others bring their own. Large alone therefore
// shows two spaces after the colon, and both gravities join as "Low GHi G". "Normal" appears when
// no flag is set.
TEST(HomeWorldText, PiecesInOrderWithTheirSpaces) {
  const struct {
    const char* Name;
    std::function<void(TRaceSettings&)> Change;
    const char* Expected;
  } Cases[] = {
      {"no flag", [](auto&) {}, "Home World: Normal"},
      {"low gravity, rich", [](auto& S) { S.LowG = S.Rich = true; }, "Home World: Low G Rich"},
      {"high gravity, large, artifacts", [](auto& S) { S.HiG = S.Large = S.Artifact = true; },
       "Home World: Hi G Large Artifact"},
      {"large alone", [](auto& S) { S.Large = true; }, "Home World:  Large"},
      {"poor alone", [](auto& S) { S.Poor = true; }, "Home World:  Poor"},
      {"both gravities run together", [](auto& S) { S.LowG = S.HiG = true; }, "Home World: Low GHi G"},
      {"every flag in order",
       [](auto& S) { S.LowG = S.Large = S.Poor = S.Artifact = true; },
       "Home World: Low G Large Poor Artifact"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRaceSettings S;
    Case.Change(S);
    // EXPECT lets the remaining rows run after a mismatch, and the trace names the row that
    // failed.
    EXPECT_EQ(racerules::HomeWorldText(S), Case.Expected);
  }
}
