#pragma once
// One file of the operating system, opened by path: the few calls that the
// saved-game access needs, and nothing else. Each system has its own source
// file for it, chosen by the build; everything above speaks only to this.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FileStatus.h"

namespace savedgame {

// Which file a path led to: two opens give the same identity only when they
// reached the same file (on Linux its device and inode).
struct TFileIdentity {
  std::uint64_t Volume = 0;
  std::uint64_t File = 0;

  bool operator==(const TFileIdentity&) const = default;
};

enum class TAccess { Read, ReadWrite };

class TSystemFile {
 public:
  TSystemFile() = default;
  ~TSystemFile();
  TSystemFile(const TSystemFile&) = delete;
  TSystemFile& operator=(const TSystemFile&) = delete;

  // Opens an existing regular file; never creates or truncates one. What is
  // not a regular file (a folder, a pipe, a device) is refused, before it is
  // opened wherever the system can tell, and always before anything is read
  // or written. The path is as PathForTheSystem gives it. One file per object.
  TFileStatus Open(const std::string& Path, TAccess Access);
  bool IsOpen() const;

  // Of the open file, as it was when opened.
  TFileIdentity Identity() const { return OpenedIdentity; }
  std::uint64_t Length() const { return OpenedLength; }

  // Reads exactly Buffer.size() bytes at Offset (looping over short reads);
  // a file that ends before is a read error.
  TFileStatus ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer);
  // Writes all of Bytes at Offset; Done tells how many went in, even on failure.
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done);
  // Puts what was written on the disk.
  TFileStatus Flush();
  // Releases the file whatever the outcome; a failure means written data may be lost.
  TFileStatus Close();

 private:
  std::intptr_t Handle = -1;  // a descriptor, or the system's handle
  TFileIdentity OpenedIdentity;
  std::uint64_t OpenedLength = 0;
};

// The system's own words for an error number of this file's calls.
std::string SystemErrorText(int OsError);

}  // namespace savedgame
