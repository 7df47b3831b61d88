#pragma once
// Fixed-offset access to one saved game. It opens existing regular files only
// (never creates, truncates or resizes one) and closes the file when it goes
// out of scope, whatever path the caller took.
//
// Opened for a save, it is the file that was loaded or nothing, and the save
// is one unit: it keeps the old bytes of every field it writes, and when a
// later step fails (a write, the flush, the close) it puts them all back, so
// that a failed save leaves the file as it was.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "FileStatus.h"
#include "SystemFile.h"

namespace savedgame {

class TSavedGameFile {
 public:
  TSavedGameFile() = default;
  TSavedGameFile(const TSavedGameFile&) = delete;
  TSavedGameFile& operator=(const TSavedGameFile&) = delete;

  TFileStatus OpenForReading(const std::string& FileName);
  // Refused with Replaced unless the path still leads to the file Loaded.
  TFileStatus OpenForWriting(const std::string& FileName, const TFileIdentity& Loaded);

  // The file that is open, to tell on a later save whether it is still there.
  TFileIdentity Identity() const { return System.Identity(); }
  // TooShort unless the file held at least MinimumLength bytes when opened.
  TFileStatus RequireLength(std::uint64_t MinimumLength) const;

  // Position at an absolute offset from the start of the file.
  void Seek(std::uint32_t Offset) { Position = Offset; }
  // Read exactly Buffer.size() bytes at the position and advance it.
  TFileStatus Read(std::span<std::uint8_t> Buffer);
  // Write one field (at most MaxWrite bytes) over the bytes at the position
  // and advance it. Its old bytes are read and kept first; should the write
  // fail, every field written since the open gets its old bytes back.
  TFileStatus Write(std::span<const std::uint8_t> Bytes);
  static constexpr std::size_t MaxWrite = 32;  // more than any field of a saved game
  static constexpr std::size_t MaxFields = 4;  // fields one save may write

  // Put what was written on the disk; should that fail, every field written
  // gets its old bytes back.
  TFileStatus Flush();
  // Release the file. After a save, a failure here too puts the old bytes back.
  TFileStatus Close();

 private:
  struct TWrittenField {
    std::uint64_t Offset = 0;
    std::size_t Width = 0;
    std::array<std::uint8_t, MaxWrite> OldBytes{};
  };

  // Puts back the old bytes of every field written, the last first, and
  // flushes them; Failure is then what went wrong, with its own words.
  TFileStatus Undo(TFileStatus Failure);
  TFileStatus UndoAfterClose(TFileStatus Failure);
  TFileStatus PutBackOldBytes(TSystemFile& File);

  TSystemFile System;
  std::string Path;
  TFileIdentity Loaded;
  std::uint64_t Position = 0;
  std::array<TWrittenField, MaxFields> Written{};
  std::size_t WrittenCount = 0;
};

}  // namespace savedgame
