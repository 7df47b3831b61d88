// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One open file of the operating system, with the few calls that the
// saved-game access needs and nothing else. Each system has its own
// (PosixSystemFile.cpp, WindowsSystemFile.cpp); TSavedGameFile gets its files
// through a maker that a test may replace, to put a failing file under the
// real save code (SetSystemFileMaker in SavedGameFile.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"

namespace savedgame {

enum class TAccess { Read, ReadWrite };

class TSystemFile {
 public:
  TSystemFile() = default;
  virtual ~TSystemFile() = default;
  TSystemFile(const TSystemFile&) = delete;
  TSystemFile& operator=(const TSystemFile&) = delete;

  // Opens an existing regular file; never creates or truncates one. What is
  // not a regular file (a folder, a pipe, a device) is refused, before it is
  // opened wherever the system can tell, and always before anything is read
  // or written. The path is as PathForTheSystem gives it. For ReadWrite, no
  // other save of these programs can write the file until Close (BeingSaved,
  // or on Windows a sharing violation, when one already does and does not
  // end within a short wait). One file per object.
  virtual TFileStatus Open(const std::string& Path, TAccess Access) = 0;

  // Of the open file: which file it is, and how it stood when opened.
  virtual TFileSeen Seen() const = 0;
  // The same, as it stands now, asked of the system again.
  virtual TFileStatus Look(TFileSeen& Now) = 0;

  // Reads exactly Buffer.size() bytes at Offset (looping over short reads);
  // a file that ends before is a read error.
  virtual TFileStatus ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) = 0;
  // Writes all of Bytes at Offset; Done tells how many went in, even on failure.
  virtual TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) = 0;
  // Puts what was written on the disk.
  virtual TFileStatus Flush() = 0;
  // Releases the file whatever the outcome; a failure means written data may be lost.
  virtual TFileStatus Close() = 0;
};

// This system's own file, not yet open.
std::unique_ptr<TSystemFile> NewNativeFile();

// A failure with this system's own words for OsError (its errno, or the
// Windows error code), formed as the failure happens.
TFileStatus SystemFailure(TFileFailure Failure, int OsError);

}  // namespace savedgame
