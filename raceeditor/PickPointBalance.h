// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pick points left of a race's budget of 10: weakening picks give points
// back, strengthening picks and rich home worlds cost them.

#include <cstdint>

#include "RaceSettings.h"

namespace racerules {

std::int16_t PickPointBalance(const savedgame::TRaceSettings& Settings);

}  // namespace racerules
