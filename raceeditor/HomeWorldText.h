// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one line that describes a race's home world, e.g. "Home World: Low G Rich".

#include <string>

#include "RaceSettings.h"

namespace racerules {

std::string HomeWorldText(const savedgame::TRaceSettings& Settings);

}  // namespace racerules
