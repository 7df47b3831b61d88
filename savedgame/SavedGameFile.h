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
  // Write all of Bytes (at most MaxWrite of them) over the bytes at the
  // position and advance it. A field of several bytes holds its old value or
  // its new one, never a mix: its old bytes are read first and put back
  // should the write fail partway. A single byte goes in whole or not at all.
  TFileStatus Write(std::span<const std::uint8_t> Bytes);
  static constexpr std::size_t MaxWrite = 32;  // more than any field of a saved game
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
