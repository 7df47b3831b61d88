// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickPointBalance.h"

namespace racerules {

namespace {

constexpr int Budget = 10;

// A pick of four choices where the second is neutral: the first gives points
// back, the third costs some, and the fourth (and anything above it) more.
int FourChoiceChange(int Choice, int First, int Third, int Fourth) {
  if (Choice == 0) return First;
  if (Choice == 2) return Third;
  if (Choice >= 3) return Fourth;
  return 0;
}

// Industry and science: -1 gives 3 back, 1 costs 3, and every value from 2 up a flat 6.
int ModifierChange(int Value) {
  if (Value == -1) return 3;
  if (Value == 1) return -3;
  if (Value >= 2) return -6;
  return 0;
}

int GovtChange(int Govt) {
  if (Govt < 2) return 4;                 // Feudal, Confederation, or none selected
  if (Govt == 4 || Govt == 5) return -7;  // Democracy, Federation
  if (Govt >= 6) return -6;               // Unification, Galactic Unification
  return 0;                               // Dictatorship, Imperium
}

int FlagChange(bool Flag, int Change) { return Flag ? Change : 0; }

}  // namespace

std::int16_t PickPointBalance(const savedgame::TRaceSettings& S) {
  int Balance = Budget;
  Balance += FourChoiceChange(S.PopGrow, 4, -3, -6);
  Balance += FourChoiceChange(S.Food, 3, -4, -7);
  Balance += ModifierChange(S.Industry);
  Balance += ModifierChange(S.Science);
  Balance += FourChoiceChange(S.Money, 4, -5, -8);
  Balance += FourChoiceChange(S.ShipDef, 2, -3, -7);
  Balance += FourChoiceChange(S.ShipAtt, 2, -2, -4);
  Balance += FourChoiceChange(S.GdCombat, 2, -2, -4);
  Balance += FourChoiceChange(S.Spies, 3, -3, -6);
  Balance += GovtChange(S.Govt);

  // The home world counts although the user cannot change it.
  Balance += FlagChange(S.LowG, 5);
  Balance += FlagChange(S.HiG, -6);
  Balance += FlagChange(S.Aquatic, -5);
  Balance += FlagChange(S.Subterr, -6);
  Balance += FlagChange(S.Large, -1);
  Balance += FlagChange(S.Rich, -2);
  Balance += FlagChange(S.Poor, 1);
  Balance += FlagChange(S.Artifact, -3);

  if (S.CybLith == 1) Balance -= 4;   // cybernetic
  if (S.CybLith == 2) Balance -= 10;  // lithovore
  if (S.Charisma == 0) Balance += 6;  // repulsive
  if (S.Charisma == 2) Balance -= 3;  // charismatic
  if (S.Creative == 0) Balance += 4;  // uncreative
  if (S.Creative == 2) Balance -= 6;  // creative

  Balance += FlagChange(S.Tolerant, -10);
  Balance += FlagChange(S.Trader, -4);
  Balance += FlagChange(S.Telepath, -6);
  Balance += FlagChange(S.Lucky, -3);
  Balance += FlagChange(S.Omni, -3);
  Balance += FlagChange(S.Stealth, -4);
  Balance += FlagChange(S.TransDim, -5);
  Balance += FlagChange(S.Warlord, -4);
  // Every pick is bounded, so the sum always lies well inside 16 bits.
  return static_cast<std::int16_t>(Balance);
}

}  // namespace racerules
