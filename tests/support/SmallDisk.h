// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real full disk: a small tmpfs of our own (which needs root), a saved game
// on it with a hole where the game left one, and then no room left on it.

#include <cstddef>
#include <string>

#include "GameFiles.h"

namespace testsupport {

class TSmallDisk {
 public:
  explicit TSmallDisk(std::size_t Bytes);
  ~TSmallDisk();
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  // False when the mount was refused (not root); Why says why.
  bool Mounted() const { return IsMounted; }
  const std::string& Why() const { return Reason; }
  std::string File(const std::string& Name) const { return Folder.File(Name); }

  // Writes Bytes to Path on the disk, all but the page that holds HoleAt,
  // which stays a hole: writing there needs a page the disk may not have.
  void WriteWithHole(const std::string& Path, const TBytes& Bytes, std::size_t HoleAt) const;
  // Takes every free page of the disk.
  void FillUp() const;

 private:
  TTempDir Folder;
  bool IsMounted = false;
  std::string Reason;
};

}  // namespace testsupport
