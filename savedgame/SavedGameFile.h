// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed-offset access to one saved game. It opens existing regular files only
// (never creates, truncates or resizes one) and closes the file when it goes
// out of scope, whatever path the caller took.
//
// While the file is busy (another save of these programs holds it, or on
// Windows a program that does not share it), an open tries again a few
// times, as NativeBusyWait of SystemFile.h says, before it gives up.
//
// Opened for a save, it is the file that was loaded or nothing, and the save
// is one unit: it keeps the old bytes of every field it writes, and when a
// later step fails (a write, the flush, the close) it puts them all back, so
// that a failed save leaves the file as it was.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "FileIdentity.h"
#include "FileStatus.h"
#include "SaveFields.h"
#include "SystemFile.h"

namespace savedgame {

// Where every saved-game file gets its system files: this system's own,
// unless a test has put a maker of its own in place. An empty Maker puts the
// system's own back.
using TSystemFileMaker = std::function<std::unique_ptr<TSystemFile>()>;
void SetSystemFileMaker(TSystemFileMaker Maker);
// How the pause between two tries at a busy file is taken: by really
// waiting that long, unless a test has put its own in place (an empty Pause
// puts the waiting back).
using TBusyPause = std::function<void(std::chrono::milliseconds)>;
void SetBusyPause(TBusyPause Pause);

class TSavedGameFile {
 public:
  TSavedGameFile() = default;
  TSavedGameFile(const TSavedGameFile&) = delete;
  TSavedGameFile& operator=(const TSavedGameFile&) = delete;

  TFileStatus OpenForReading(const std::string& FileName);
  // Refused with Replaced unless the path still leads to the file Loaded
  // (how it stands since, its times and its length, does not matter here).
  TFileStatus OpenForWriting(const std::string& FileName, const TFileSeen& Loaded);

  // The file that is open, and how it stood when opened.
  TFileSeen Seen() const;
  // TooShort unless the file held at least MinimumLength bytes when opened.
  TFileStatus RequireLength(std::uint64_t MinimumLength) const;

  // Read exactly Buffer.size() bytes at Offset. A file that ends before them
  // was cut short since it was opened: IfEndedEarly says what that is to the
  // caller (to a load, a read error).
  TFileStatus ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer,
                     const TFileStatus& IfEndedEarly = {TFileFailure::ReadError, 0});
  // Write one field over the bytes there. Its old bytes are read and kept
  // first, and the file must still reach past the field (TooShort otherwise:
  // a save never makes a file longer); should anything fail, every field
  // written since the open gets its old bytes back.
  TFileStatus WriteAt(const TFieldWrite& Field);

  // Put what was written on the disk; should that fail, every field written
  // gets its old bytes back.
  TFileStatus Flush();
  // Release the file. After a save, a failure here too puts the old bytes back.
  TFileStatus Close();

  // After a save, or a failed save whose old bytes are all back: the file as
  // this save left it (putting old bytes back changes it too).
  std::optional<TFileSeen> Left() const { return LeftAs; }

 private:
  struct TWrittenField {
    std::uint64_t Offset = 0;
    std::size_t Width = 0;
    std::array<std::uint8_t, MaxWrite> OldBytes{};
    std::array<std::uint8_t, MaxWrite> NewBytes{};
  };

  TFileStatus Open(const std::string& FileName, TAccess Access);
  // Puts back the old bytes of every field written, the last first, and
  // flushes them; Failure is then what went wrong, with its own words.
  TFileStatus Undo(TFileStatus Failure);
  TFileStatus UndoAfterClose(TFileStatus Failure);
  TFileStatus PutBackOldBytes(TSystemFile& File);
  // Changed unless every field written still holds what this save wrote.
  TFileStatus RequireAsWritten(TSystemFile& File) const;

  std::unique_ptr<TSystemFile> System;
  std::string Path;
  // The file once this save's bytes were on the disk: the undo after a
  // failed close writes only into a file that still is and stands so, and
  // still holds those bytes (times may be too coarse to tell a write).
  TFileSeen Saved;
  std::optional<TFileSeen> LeftAs;
  std::array<TWrittenField, MaxFields> Written{};
  std::size_t WrittenCount = 0;
};

}  // namespace savedgame
