#pragma once
// Fixed-offset access to one saved game over POSIX calls. It opens existing
// regular files only (never creates, truncates or resizes one), and closes
// the file when it goes out of scope, whatever path the caller took.

#include <cstdint>
#include <span>
#include <string>

#include "FileStatus.h"

namespace savedgame {

class TSavedGameFile {
 public:
  TSavedGameFile() = default;
  ~TSavedGameFile();
  TSavedGameFile(const TSavedGameFile&) = delete;
  TSavedGameFile& operator=(const TSavedGameFile&) = delete;

  // Open an existing regular file. Anything else (a directory, a FIFO, a
  // device) is refused without waiting on it.
  TFileStatus OpenForReading(const std::string& FileName);
  TFileStatus OpenForWriting(const std::string& FileName);

  bool IsOpen() const { return Descriptor >= 0; }
  // The file's length when it was opened.
  std::uint64_t Length() const { return OpenedLength; }
  // TooShort unless the file holds at least MinimumLength bytes.
  TFileStatus RequireLength(std::uint64_t MinimumLength) const;

  // Position at an absolute offset from the start of the file.
  void Seek(std::uint32_t Offset) { Position = Offset; }
  // Read exactly Buffer.size() bytes at the position and advance it.
  TFileStatus Read(std::span<std::uint8_t> Buffer);
  // Write all of Bytes at the position and advance it. A single byte is
  // either written or not; a longer write that fails partway can leave a mix
  // of old and new bytes behind it: Replace is the safe form for those.
  TFileStatus Write(std::span<const std::uint8_t> Bytes);
  // Write Bytes (at most MaxReplaced of them) over the bytes at the position
  // and advance it. Should the write fail partway, the old bytes are put back,
  // so that the field holds its old value or its new one, never a mix.
  TFileStatus Replace(std::span<const std::uint8_t> Bytes);
  static constexpr std::size_t MaxReplaced = 32;
  // Put the data written so far on the disk.
  TFileStatus Flush();
  TFileStatus Close();

 private:
  TFileStatus Open(const std::string& FileName, int AccessMode);
  // Writes Bytes at Offset; Done tells how many went in, even on failure.
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done);

  int Descriptor = -1;
  std::uint64_t Position = 0;
  std::uint64_t OpenedLength = 0;
};

}  // namespace savedgame
