// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's race record may hold once the editor has written it, for
// the tests and the fuzzers that check that encoding writes nothing else.

#include <cstddef>
#include <set>

namespace gamefacts {

// The bytes that an encoded record may hold at each position.
inline std::set<int> CanonicalBytes(std::size_t Position) {
  switch (Position) {
    case 0: return {0, 1, 2, 3, 4, 5, 6, 7, 255};
    case 1: return {206, 0, 50, 100};
    case 2: return {255, 0, 2, 1};
    case 3:
    case 4: {
      std::set<int> Every;
      for (int Value = 0; Value < 256; ++Value) Every.insert(Value);
      return Every;
    }
    case 5: return {255, 0, 1, 2};
    case 6: return {236, 0, 20, 40};
    case 7: return {236, 0, 20, 50};
    case 8:
    case 9: return {246, 0, 10, 20};
    case 15: return {255, 0, 1};
    default: return {0, 1};
  }
}

}  // namespace gamefacts
