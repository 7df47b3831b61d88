// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The swaps of a saved game on Linux: a symlink, a hard link, a copy moved over.
#include <filesystem>

#include "FileSwaps.h"

namespace editortests {

const std::vector<TSwap>& FileSwaps() {
  namespace fs = std::filesystem;
  static const std::vector<TSwap> Swaps = {
      {"a symlink to another file",
       [](const std::string& Path, const std::string& Elsewhere) {
         fs::remove(Path);
         fs::create_symlink(Elsewhere, Path);
       }},
      {"a hard link to another file",
       [](const std::string& Path, const std::string& Elsewhere) {
         fs::remove(Path);
         fs::create_hard_link(Elsewhere, Path);
       }},
      {"a copy moved over it, as a game writing a new save does",
       [](const std::string& Path, const std::string&) {
         const std::string Copy = Path + ".new";
         fs::copy_file(Path, Copy);
         fs::rename(Copy, Path);
       }},
  };
  return Swaps;
}

}  // namespace editortests
