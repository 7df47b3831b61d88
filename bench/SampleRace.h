// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race the benchmarks encode, weigh and save: a few picks off their defaults.

#include "RaceSettings.h"

inline savedgame::TRaceSettings SampleRace() {
  savedgame::TRaceSettings S;
  S.Govt = 3;
  S.PopGrow = 2;
  S.Industry = 4;
  S.ShipAtt = 3;
  S.Trader = true;
  S.LowG = true;
  S.Rich = true;
  return S;
}
