// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places where a test's saved games can live, for the tests that run one
// table of cases on every kind of file system that saved games really live
// on: a folder of the normal file system, and the same folder seen through
// files whose clock never moves (a write within the same tick of a coarse
// clock, on every system); on Linux also file systems with coarse times and
// no birth time, mounted for the test (an ext4 image made with 128-byte
// inodes, a FAT image), and an overlay whose games are still only in its
// lower layer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFiles.h"

namespace testsupport {

class TGamePlace {
 public:
  virtual ~TGamePlace() = default;
  // Empty when games can be put here; otherwise why not (the test skips with it).
  virtual std::string Unavailable() const { return {}; }
  // A new saved game holding Image, at a path of its own, that no editor has opened yet.
  virtual std::string PutGame(const TGameImage& Image) = 0;
  // Whether another program's write makes the file another one to a save,
  // as wine's creation times do (CreationTimeFollowsWrites).
  virtual bool WritesMakeAnotherFile() const { return false; }
};

struct TGamePlaceKind {
  const char* Name;  // letters and digits, for a test's name
  std::function<std::unique_ptr<TGamePlace>()> Make;
};

// This system's places.
const std::vector<TGamePlaceKind>& GamePlaces();

// The places of every system.
std::unique_ptr<TGamePlace> NormalFolder();
std::unique_ptr<TGamePlace> FolderWithAFrozenClock();

}  // namespace testsupport
