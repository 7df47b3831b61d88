// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths with what Windows allows in names and others may not hold alike:
// letters beyond ASCII, in the code page and outside it, an ampersand, a
// quote, a number sign.
#include "HostilePaths.h"

namespace editortests {

const std::vector<THostilePath>& HostilePaths() {
  static const std::vector<THostilePath> Paths = {
      EntitiesInTheNames,
      {"AccentsAndPunctuation", "", "Gr\xC3\xBC\xC3\x9F & Sons' #1.GAM"},
      {"AFolderOutsideTheCodePage", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 & \xE6\xB8\xB8\xE6\x88\x8F", "Tom's #2.GAM"},
  };
  return Paths;
}

}  // namespace editortests
