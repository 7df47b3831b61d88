// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What can stand at a saved game's path by the time of a save, after it was
// opened, made the ways this system allows: none of it may be written to.

#include <string>
#include <vector>

namespace editortests {

struct TSwap {
  const char* Name;
  // Puts something else at Path; Elsewhere is another saved game the user can write.
  void (*Put)(const std::string& Path, const std::string& Elsewhere);
};

const std::vector<TSwap>& FileSwaps();

}  // namespace editortests
