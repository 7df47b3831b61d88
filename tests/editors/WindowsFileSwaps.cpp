// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The swaps of a saved game on Windows: a hard link and a copy moved over,
// which need no privilege (a symbolic link needs one that users lack).
#include <windows.h>

#include <filesystem>
#include <stdexcept>

#include "FileSwaps.h"
#include "GameFiles.h"

namespace editortests {

const std::vector<TSwap>& FileSwaps() {
  namespace fs = std::filesystem;
  using testsupport::FileSystemPath;
  static const std::vector<TSwap> Swaps = {
      {"a hard link to another file",
       [](const std::string& Path, const std::string& Elsewhere) {
         fs::remove(FileSystemPath(Path));
         fs::create_hard_link(FileSystemPath(Elsewhere), FileSystemPath(Path));
       }},
      {"a copy moved over it, as a game writing a new save does",
       [](const std::string& Path, const std::string&) {
         const fs::path Copy = FileSystemPath(Path + ".new");
         fs::copy_file(FileSystemPath(Path), Copy);
         // As a program replaces a file on Windows: one move over the old name.
         if (!::MoveFileExW(Copy.c_str(), FileSystemPath(Path).c_str(), MOVEFILE_REPLACE_EXISTING))
           throw std::runtime_error("MoveFileExW failed");
       }},
  };
  return Swaps;
}

}  // namespace editortests
