#include "SavedGameFile.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileSteps.h"

namespace savedgame {

TSavedGameFile::~TSavedGameFile() {
  if (IsOpen()) ::close(Descriptor);
}

TFileStatus TSavedGameFile::OpenForReading(const std::string& FileName) {
  return Open(FileName, O_RDONLY);
}

TFileStatus TSavedGameFile::OpenForWriting(const std::string& FileName) {
  return Open(FileName, O_RDWR);
}

TFileStatus TSavedGameFile::Open(const std::string& FileName, int AccessMode) {
  if (IsOpen()) Close();
  // O_NONBLOCK: opening a FIFO or a device must never wait. It has no effect
  // on the transfers of a regular file, which is all we go on to use.
  const int Flags = AccessMode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int Fd;
  do {
    Fd = ::open(FileName.c_str(), Flags);
  } while (Fd < 0 && errno == EINTR);
  if (Fd < 0) {
    const int Error = errno;
    if (Error == EISDIR) return {TFileFailure::NotRegularFile, Error};
    return {TFileFailure::CannotOpen, Error};
  }
  struct stat Info {};
  if (::fstat(Fd, &Info) != 0) {
    const int Error = errno;
    ::close(Fd);
    return {TFileFailure::CannotOpen, Error};
  }
  if (!S_ISREG(Info.st_mode)) {
    ::close(Fd);
    return {TFileFailure::NotRegularFile, 0};
  }
  Descriptor = Fd;
  Position = 0;
  OpenedLength = static_cast<std::uint64_t>(Info.st_size);
  return FileSuccess;
}

TFileStatus TSavedGameFile::RequireLength(std::uint64_t MinimumLength) const {
  if (OpenedLength < MinimumLength) return {TFileFailure::TooShort, 0};
  return FileSuccess;
}

TFileStatus TSavedGameFile::Read(std::span<std::uint8_t> Buffer) {
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Count = ::pread(Descriptor, Buffer.data() + Done, Buffer.size() - Done,
                                  static_cast<off_t>(Position + Done));
    if (Count < 0) {
      if (errno == EINTR) continue;
      return {TFileFailure::ReadError, errno};
    }
    if (Count == 0) return {TFileFailure::ReadError, 0};  // the file ended early
    Done += static_cast<std::size_t>(Count);
  }
  Position += Done;
  return FileSuccess;
}

TFileStatus TSavedGameFile::WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes,
                                    std::size_t& Done) {
  Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Count = ::pwrite(Descriptor, Bytes.data() + Done, Bytes.size() - Done,
                                   static_cast<off_t>(Offset + Done));
    if (Count < 0) {
      if (errno == EINTR) continue;
      return {TFileFailure::WriteError, errno};
    }
    if (Count == 0) return {TFileFailure::WriteError, 0};
    Done += static_cast<std::size_t>(Count);
  }
  return FileSuccess;
}

TFileStatus TSavedGameFile::Write(std::span<const std::uint8_t> Bytes) {
  if (Bytes.size() > MaxWrite) return {TFileFailure::WriteError, EINVAL};
  const std::uint64_t Start = Position;
  std::array<std::uint8_t, MaxWrite> Kept{};
  const std::span<std::uint8_t> Old(Kept.data(), Bytes.size());
  if (Bytes.size() > 1) {
    RETURN_IF_FAILED(Read(Old));
    Position = Start;
  }
  std::size_t Done = 0;
  const TFileStatus Status = WriteAt(Start, Bytes, Done);
  if (!Status.Ok() && Done > 0) {
    // Best effort: the failure is reported whether or not this succeeds.
    std::size_t Restored = 0;
    WriteAt(Start, Old.first(Done), Restored);
  }
  Position = Start + (Status.Ok() ? Bytes.size() : 0);
  return Status;
}

TFileStatus TSavedGameFile::Flush() {
  while (::fdatasync(Descriptor) != 0) {
    if (errno != EINTR) return {TFileFailure::FlushError, errno};
  }
  return FileSuccess;
}

TFileStatus TSavedGameFile::Close() {
  if (!IsOpen()) return FileSuccess;
  const int Fd = Descriptor;
  Descriptor = -1;
  // Linux releases the descriptor even when close reports an error, so it is
  // never retried; the error itself still means the data may not be safe.
  if (::close(Fd) != 0 && errno != EINTR) return {TFileFailure::CloseError, errno};
  return FileSuccess;
}

}  // namespace savedgame
