// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places of saved games on Windows: the tests mount no file system of
// their own there.
#include "GamePlaces.h"

namespace testsupport {

const std::vector<TGamePlaceKind>& GamePlaces() {
  static const std::vector<TGamePlaceKind> Places = {
      {"NormalFolder", NormalFolder},
      {"FrozenClock", FolderWithAFrozenClock},
  };
  return Places;
}

}  // namespace testsupport
