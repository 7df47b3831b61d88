// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file a path led to, and how that file stood: what a load tells its
// window and a later save checks. The values come from the system's own file
// (SystemFile.h) and mean something only beside others of the same system.

#include <cstdint>

namespace savedgame {

// Two opens give the same identity only when they reached the same file:
// the volume, the file's number on it, and the moment the file was made, so
// that a new file that got the number of a deleted one is another file. On
// POSIX systems: the device, the inode and the birth time (Linux's statx, or
// struct stat's on macOS and the BSDs; 0 where the file system keeps none or
// the system gives none, and then only the device and the inode tell); on
// Windows: the volume serial, the file ID and the creation time (which wine
// takes from the file's last change: there a file written by another
// program is another file).
struct TFileIdentity {
  std::uint64_t Volume = 0;
  std::uint64_t File = 0;
  std::uint64_t FileHigh = 0;  // the upper half where file IDs have 128 bits (Windows)
  std::uint64_t Born = 0;      // in the system's own unit

  bool operator==(const TFileIdentity&) const = default;
};

// How a file stood: the time of its last change (of its bytes or of what the
// system keeps about it) and its length. A file written since has another.
struct TFileVersion {
  std::uint64_t Changed = 0;  // in the system's own unit
  std::uint64_t Length = 0;

  bool operator==(const TFileVersion&) const = default;
};

// Which file, and how it stood when last seen: when it was loaded, or as a
// save of this program left it.
struct TFileSeen {
  TFileIdentity Identity;
  TFileVersion Version;

  bool operator==(const TFileSeen&) const = default;
};

}  // namespace savedgame
