// The system file over POSIX calls (Linux).
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SystemFile.h"

namespace savedgame {
namespace {

int Descriptor(std::intptr_t Handle) { return static_cast<int>(Handle); }

TFileIdentity IdentityOf(const struct stat& Info) {
  return {static_cast<std::uint64_t>(Info.st_dev), static_cast<std::uint64_t>(Info.st_ino)};
}

}  // namespace

std::string SystemErrorText(int OsError) { return std::strerror(OsError); }

TSystemFile::~TSystemFile() {
  if (IsOpen()) ::close(Descriptor(Handle));
}

bool TSystemFile::IsOpen() const { return Handle >= 0; }

TFileStatus TSystemFile::Open(const std::string& Path, TAccess Access) {
  if (IsOpen()) return {TFileFailure::CannotOpen, EBUSY};  // one file per object
  // Look before opening: opening a device can act by itself, and opening a
  // FIFO wakes a writer waiting on it. The open file is checked again below,
  // since the path may change in between.
  struct stat Info {};
  if (::stat(Path.c_str(), &Info) != 0) return {TFileFailure::CannotOpen, errno};
  if (!S_ISREG(Info.st_mode)) return {TFileFailure::NotRegularFile, 0};

  // O_NONBLOCK: should the path have become a FIFO or a device since, the
  // open must not wait. It changes nothing for a regular file.
  const int Flags = (Access == TAccess::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int Fd;
  do {
    Fd = ::open(Path.c_str(), Flags);
  } while (Fd < 0 && errno == EINTR);
  if (Fd < 0) {
    const int Error = errno;
    if (Error == EISDIR) return {TFileFailure::NotRegularFile, Error};
    return {TFileFailure::CannotOpen, Error};
  }
  if (::fstat(Fd, &Info) != 0) {
    const int Error = errno;
    ::close(Fd);
    return {TFileFailure::CannotOpen, Error};
  }
  if (!S_ISREG(Info.st_mode)) {
    ::close(Fd);
    return {TFileFailure::NotRegularFile, 0};
  }
  Handle = Fd;
  OpenedIdentity = IdentityOf(Info);
  OpenedLength = static_cast<std::uint64_t>(Info.st_size);
  return FileSuccess;
}

TFileStatus TSystemFile::ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) {
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Count = ::pread(Descriptor(Handle), Buffer.data() + Done, Buffer.size() - Done,
                                  static_cast<off_t>(Offset + Done));
    if (Count < 0) {
      if (errno == EINTR) continue;
      return {TFileFailure::ReadError, errno};
    }
    if (Count == 0) return {TFileFailure::ReadError, 0};  // the file ended early
    Done += static_cast<std::size_t>(Count);
  }
  return FileSuccess;
}

TFileStatus TSystemFile::WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) {
  Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Count = ::pwrite(Descriptor(Handle), Bytes.data() + Done, Bytes.size() - Done,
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

TFileStatus TSystemFile::Flush() {
  while (::fdatasync(Descriptor(Handle)) != 0) {
    if (errno != EINTR) return {TFileFailure::FlushError, errno};
  }
  return FileSuccess;
}

TFileStatus TSystemFile::Close() {
  if (!IsOpen()) return FileSuccess;
  const int Fd = Descriptor(Handle);
  Handle = -1;
  // Linux releases the descriptor even when close reports an error, so it is
  // never retried; the error itself still means the data may not be safe.
  if (::close(Fd) != 0 && errno != EINTR) return {TFileFailure::CloseError, errno};
  return FileSuccess;
}

}  // namespace savedgame
