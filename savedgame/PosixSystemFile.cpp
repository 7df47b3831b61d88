// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system file over POSIX calls (Linux).
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "SystemFile.h"

namespace savedgame {
namespace {

std::uint64_t Nanoseconds(std::int64_t Seconds, std::uint32_t Nanos) {
  return static_cast<std::uint64_t>(Seconds) * 1'000'000'000u + Nanos;
}

int OpenRetrying(const char* Path, int Flags) {
  int Fd;
  do {
    Fd = ::open(Path, Flags);
  } while (Fd < 0 && errno == EINTR);
  return Fd;
}

class TPosixFile final : public TSystemFile {
 public:
  ~TPosixFile() override {
    if (Fd >= 0) ::close(Fd);
  }

  TFileStatus Open(const std::string& Path, TAccess Access) override;
  TFileSeen Seen() const override { return Opened; }
  TFileStatus Look(TFileSeen& Now) override { return Describe(Now, TFileFailure::ReadError); }
  TFileStatus ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) override;
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) override;
  TFileStatus Flush() override;
  TFileStatus Close() override;

 private:
  TFileStatus LockForSaving();
  TFileStatus Describe(TFileSeen& Now, TFileFailure IfItFails);

  int Fd = -1;
  TFileSeen Opened;
  // False on an overlay: copying a file up from its lower layer, which the
  // first open for writing does (ours or the game's), gives it a new birth
  // time under the same device and inode.
  bool BirthTells = true;
};

TFileStatus TPosixFile::Open(const std::string& Path, TAccess Access) {
  if (Fd >= 0) return SystemFailure(TFileFailure::CannotOpen, EBUSY);  // one file per object
  // First a handle that opens nothing: it names the file that the path leads
  // to (through any symlinks) without waking a FIFO's writer or a device.
  const int Handle = OpenRetrying(Path.c_str(), O_PATH | O_CLOEXEC);
  if (Handle < 0) return SystemFailure(TFileFailure::CannotOpen, errno);
  struct stat Info {};
  if (::fstat(Handle, &Info) != 0) {
    const int Error = errno;
    ::close(Handle);
    return SystemFailure(TFileFailure::CannotOpen, Error);
  }
  if (!S_ISREG(Info.st_mode)) {
    ::close(Handle);
    return {TFileFailure::NotRegularFile, 0};
  }
  // Only then that same file is opened, through the handle, whatever the
  // path leads to by now. The usual permission checks apply.
  const std::string ThroughHandle = "/proc/self/fd/" + std::to_string(Handle);
  const int Descriptor =
      OpenRetrying(ThroughHandle.c_str(), (Access == TAccess::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  const int OpenError = errno;
  ::close(Handle);
  if (Descriptor < 0) return SystemFailure(TFileFailure::CannotOpen, OpenError);
  Fd = Descriptor;
  struct statfs Volume {};
  BirthTells = ::fstatfs(Fd, &Volume) != 0 || Volume.f_type != OVERLAYFS_SUPER_MAGIC;

  TFileStatus Status = Access == TAccess::ReadWrite ? LockForSaving() : FileSuccess;
  if (Status.Ok()) Status = Describe(Opened, TFileFailure::CannotOpen);
  if (!Status.Ok()) {
    ::close(Fd);  // nothing was written
    Fd = -1;
  }
  return Status;
}

// Every save of these programs holds an exclusive lock on the whole file from
// its open to its close: an open file description lock, which threads and
// processes alike respect and which the system releases with the file.
// Another save waits a moment for it, then gives up.
TFileStatus TPosixFile::LockForSaving() {
  constexpr int Attempts = 50;
  constexpr timespec Pause{0, 10'000'000};  // 10 ms, so half a second in all
  struct flock WholeFile {};
  WholeFile.l_type = F_WRLCK;
  WholeFile.l_whence = SEEK_SET;
  for (int Attempt = 1;; ++Attempt) {
    if (::fcntl(Fd, F_OFD_SETLK, &WholeFile) == 0) return FileSuccess;
    // A file system that keeps no locks (some network and FUSE ones) cannot
    // hold one: the save goes on as it did before there were locks.
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return FileSuccess;
    if (Attempt == Attempts) return {TFileFailure::BeingSaved, 0};
    ::nanosleep(&Pause, nullptr);
  }
}

// Also the check on the open file itself: a regular file, and what tells it
// from any other file.
TFileStatus TPosixFile::Describe(TFileSeen& Now, TFileFailure IfItFails) {
  struct statx Info {};
  if (::statx(Fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_CTIME | STATX_BTIME, &Info) != 0)
    return SystemFailure(IfItFails, errno);
  if (!S_ISREG(Info.stx_mode)) return {TFileFailure::NotRegularFile, 0};
  // Where the file system keeps no birth time, or none that stays, the
  // device and the inode alone tell.
  const bool HasBirth = BirthTells && (Info.stx_mask & STATX_BTIME) != 0;
  Now.Identity = {static_cast<std::uint64_t>(::makedev(Info.stx_dev_major, Info.stx_dev_minor)), Info.stx_ino, 0,
                  HasBirth ? Nanoseconds(Info.stx_btime.tv_sec, Info.stx_btime.tv_nsec) : 0};
  Now.Version = {Nanoseconds(Info.stx_ctime.tv_sec, Info.stx_ctime.tv_nsec), Info.stx_size};
  return FileSuccess;
}

TFileStatus TPosixFile::ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) {
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Count = ::pread(Fd, Buffer.data() + Done, Buffer.size() - Done, static_cast<off_t>(Offset + Done));
    if (Count < 0) {
      if (errno == EINTR) continue;
      return SystemFailure(TFileFailure::ReadError, errno);
    }
    if (Count == 0) return {TFileFailure::ReadError, 0};  // the file ended early
    Done += static_cast<std::size_t>(Count);
  }
  return FileSuccess;
}

TFileStatus TPosixFile::WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) {
  Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Count = ::pwrite(Fd, Bytes.data() + Done, Bytes.size() - Done, static_cast<off_t>(Offset + Done));
    if (Count < 0) {
      if (errno == EINTR) continue;
      return SystemFailure(TFileFailure::WriteError, errno);
    }
    if (Count == 0) return {TFileFailure::WriteError, 0};
    Done += static_cast<std::size_t>(Count);
  }
  return FileSuccess;
}

TFileStatus TPosixFile::Flush() {
  while (::fdatasync(Fd) != 0) {
    if (errno != EINTR) return SystemFailure(TFileFailure::FlushError, errno);
  }
  return FileSuccess;
}

TFileStatus TPosixFile::Close() {
  if (Fd < 0) return FileSuccess;
  const int Closing = Fd;
  Fd = -1;
  // Linux releases the descriptor even when close reports an error, so it is
  // never retried; the error itself still means the data may not be safe.
  if (::close(Closing) != 0 && errno != EINTR) return SystemFailure(TFileFailure::CloseError, errno);
  return FileSuccess;
}

}  // namespace

std::unique_ptr<TSystemFile> NewNativeFile() { return std::make_unique<TPosixFile>(); }

TFileStatus SystemFailure(TFileFailure Failure, int OsError) {
  TFileStatus Status{Failure, OsError};
  if (OsError != 0) Status.OsWords = std::strerror(OsError);
  return Status;
}

}  // namespace savedgame
