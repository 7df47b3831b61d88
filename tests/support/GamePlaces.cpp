// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePlaces.h"

#include "FailingFiles.h"

namespace testsupport {
namespace {

// Makes the two places that every system has: a temporary folder that numbers its games from
// GAME1.GAM, and the same folder with the file clock frozen for as long as the place lives.
class TFolderPlace : public TGamePlace {
 public:
  std::string PutGame(const TGameImage& Image) override {
    const std::string Path = Dir.File("GAME" + std::to_string(++Games) + ".GAM");
    Image.WriteTo(Path);
    return Path;
  }
  bool WritesMakeAnotherFile() const override { return CreationTimeFollowsWrites(); }

 private:
  TTempDir Dir;
  int Games = 0;
};

class TFrozenClockPlace final : public TFolderPlace {
 public:
  bool WritesMakeAnotherFile() const override { return false; }  // the creation time never moves either

 private:
  // Destroyed before the base's Dir, so the library's file maker is reset before the folder is
  // removed.
  TFrozenFileClock Clock;
};

}  // namespace

std::unique_ptr<TGamePlace> NormalFolder() { return std::make_unique<TFolderPlace>(); }
std::unique_ptr<TGamePlace> FolderWithAFrozenClock() { return std::make_unique<TFrozenClockPlace>(); }

}  // namespace testsupport
