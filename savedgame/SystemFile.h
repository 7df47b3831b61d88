// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One open file of the operating system, with the few calls that the
// saved-game access needs and nothing else. Each system has its own
// (PosixSystemFile.cpp, WindowsSystemFile.cpp); TSavedGameFile gets its files
// through a maker that a test may replace, to put a failing file under the
// real save code (SetSystemFileMaker in SavedGameFile.h). What to do when a
// file is busy or ends early is decided there, once for every system; a
// system file only says so.
//
// A path, everywhere in savedgame/, is the file's name in UTF-8, with this
// system's separator between folders, and absolute or relative to the
// current folder:
// - on POSIX systems the bytes the file calls take ('/' between folders, any
//   byte but 0 in a name; UTF-8 as the desktop writes names, not checked);
// - on Windows the UTF-8 of the UTF-16 name (malformed UTF-8 is refused), '\'
//   between folders ('/' is taken too, but not within a \\?\ path, which is
//   passed on as it is), a drive or a share (\\host\share\...); a path in the
//   device namespace (\\.\...) is refused, and a device name (NUL, COM1) is
//   no regular file.
// A window toolkit's path is put in this form by the window layer
// (window::PathForTheSystem).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "FileIdentity.h"
#include "FileStatus.h"

namespace savedgame {

enum class TAccess { Read, ReadWrite };

// How an Open or a ReadAt of a system file ended: beside done and failed,
// the two ends that are no fault of the file, which the saved-game layer
// decides about.
enum class TSystemEnd {
  Done,
  Failed,      // Status says what failed
  Busy,        // Open: another holds the file for now, and a later try may find it free;
               // Status is what to tell should it stay so
  EndedEarly,  // ReadAt: the file ends before the last byte asked for
};

struct TSystemAnswer {
  TSystemEnd End = TSystemEnd::Done;
  TFileStatus Status{};

  // Done, or Failed with Status.
  TSystemAnswer(TFileStatus Outcome = FileSuccess)
      : End(Outcome.Ok() ? TSystemEnd::Done : TSystemEnd::Failed), Status(std::move(Outcome)) {}
  static TSystemAnswer Busy(TFileStatus Refusal) { return {TSystemEnd::Busy, std::move(Refusal)}; }
  static TSystemAnswer EndedEarly() { return {TSystemEnd::EndedEarly, {}}; }

  bool Ok() const { return End == TSystemEnd::Done; }

 private:
  TSystemAnswer(TSystemEnd Ended, TFileStatus Outcome) : End(Ended), Status(std::move(Outcome)) {}
};

class TSystemFile {
 public:
  TSystemFile() = default;
  virtual ~TSystemFile() = default;
  TSystemFile(const TSystemFile&) = delete;
  TSystemFile& operator=(const TSystemFile&) = delete;

  // Opens an existing regular file; never creates or truncates one. What is
  // not a regular file (a folder, a pipe, a device) is refused, before it is
  // opened wherever the system can tell, and always before anything is read
  // or written. For ReadWrite, no other save of these programs can write the
  // file until Close. Busy, having let go of everything, when another holds
  // the file for now: another save of these programs (the refusal is then
  // BeingSaved), or on Windows a program that does not share it (a sharing
  // or lock violation, the system's words in the refusal). One file per
  // object; after a failed or busy Open the object may open again.
  virtual TSystemAnswer Open(const std::string& Path, TAccess Access) = 0;

  // Of the open file: which file it is, and how it stood when opened.
  virtual TFileSeen Seen() const = 0;
  // The same, as it stands now, asked of the system again.
  virtual TFileStatus Look(TFileSeen& Now) = 0;

  // Reads exactly Buffer.size() bytes at Offset (looping over short reads);
  // EndedEarly when the file ends before.
  virtual TSystemAnswer ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) = 0;
  // Writes all of Bytes at Offset; Done tells how many went in, even on failure.
  virtual TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) = 0;
  // Puts what was written on the disk.
  virtual TFileStatus Flush() = 0;
  // Releases the file whatever the outcome; a failure means written data may be lost.
  virtual TFileStatus Close() = 0;
};

// This system's own file, not yet open.
std::unique_ptr<TSystemFile> NewNativeFile();

// How long a busy file is waited for: Attempts opens in all, Pause apart.
struct TBusyWait {
  int Attempts;
  std::chrono::milliseconds Pause;
};
// This system's, for what makes its files busy: on POSIX systems another
// save's lock, held for a few milliseconds (fifty tries 10 ms apart); on
// Windows also a program that holds the file for a moment, a virus scanner
// or a backup (five tries 100 ms apart). Under half a second in all.
extern const TBusyWait NativeBusyWait;

// A failure with this system's own words for OsError (its errno, or the
// Windows error code), formed as the failure happens.
TFileStatus SystemFailure(TFileFailure Failure, int OsError);

}  // namespace savedgame
