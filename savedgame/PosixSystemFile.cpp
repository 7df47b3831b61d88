// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system file over POSIX calls. What only some systems have is used
// where the build found it (EDITORS_HAVE_* of savedgame/CMakeLists.txt),
// with the portable form beside it, which macOS and the BSDs build: Linux's
// O_PATH handles reopened through /proc/self/fd, open file description
// locks, statx's birth time and the overlay check of fstatfs; macOS's
// F_FULLFSYNC; the BSDs' and macOS's birth time in struct stat.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#ifdef EDITORS_HAVE_STATX
#include <sys/sysmacros.h>
#endif
#ifdef EDITORS_HAVE_OVERLAY_CHECK
#include <linux/magic.h>
#include <sys/statfs.h>
#endif
#ifndef EDITORS_HAVE_OFD_LOCKS
#include <map>
#include <mutex>
#include <vector>
#endif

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

// Which file a descriptor is open on, within this process.
using TFileKey = std::pair<std::uint64_t, std::uint64_t>;  // the device and the inode

TFileKey KeyOf(const struct stat& Info) {
  return {static_cast<std::uint64_t>(Info.st_dev), static_cast<std::uint64_t>(Info.st_ino)};
}

// Every save of these programs holds an exclusive lock on the whole file from
// its open to its close; a save that finds it held is told Busy, and waits.
// A file system that keeps no locks (some network and FUSE ones) cannot hold
// one: the save goes on as it did before there were locks.
struct flock WholeFileForWriting() {
  struct flock WholeFile {};
  WholeFile.l_type = F_WRLCK;
  WholeFile.l_whence = SEEK_SET;
  return WholeFile;
}

bool HeldByAnother(int Error) { return Error == EAGAIN || Error == EACCES; }

TSystemAnswer BusyRefusal() { return TSystemAnswer::Busy({TFileFailure::BeingSaved, 0}); }

#ifdef EDITORS_HAVE_OFD_LOCKS
// An open file description lock, which threads and processes alike respect
// and which the system releases with the file.
TSystemAnswer LockForSaving(int Fd, const TFileKey&) {
  struct flock WholeFile = WholeFileForWriting();
  for (;;) {
    if (::fcntl(Fd, F_OFD_SETLK, &WholeFile) == 0) return FileSuccess;
    if (errno == EINTR) continue;
    if (HeldByAnother(errno)) return BusyRefusal();
    return FileSuccess;
  }
}

int CloseDescriptor(int Fd, const TFileKey&) { return ::close(Fd); }
#else
// A POSIX record lock belongs to the process, not to the open file: another
// save of this process would get the lock the first holds, and closing any
// descriptor of the file (a load's too) lets it go. So the saves of this
// process exclude each other here, and a descriptor of a file that one of
// them holds stays open until that save lets the file go. (A file opened by
// anything but this layer lets the lock go when it is closed.)
class TProcessHolds {
 public:
  TSystemAnswer Take(int Fd, const TFileKey& Key) {
    const std::lock_guard<std::mutex> Guard(Lock);
    if (Holds.contains(Key)) return BusyRefusal();
    struct flock WholeFile = WholeFileForWriting();
    while (::fcntl(Fd, F_SETLK, &WholeFile) != 0) {
      if (errno == EINTR) continue;
      if (HeldByAnother(errno)) return BusyRefusal();
      break;
    }
    Holds[Key].Holder = Fd;
    return FileSuccess;
  }

  // Closes Fd, or keeps it open while a save of this process holds its file.
  int Close(int Fd, const TFileKey& Key) {
    const std::lock_guard<std::mutex> Guard(Lock);
    const auto Held = Holds.find(Key);
    if (Held == Holds.end()) return ::close(Fd);
    if (Held->second.Holder != Fd) {
      Held->second.Waiting.push_back(Fd);
      return 0;
    }
    const int Result = ::close(Fd);
    const int Error = errno;
    for (const int Other : Held->second.Waiting) ::close(Other);
    Holds.erase(Held);
    errno = Error;
    return Result;
  }

 private:
  struct THold {
    int Holder = -1;
    std::vector<int> Waiting;  // other descriptors of the file, closed with the holder's
  };
  std::mutex Lock;
  std::map<TFileKey, THold> Holds;
};

TProcessHolds& ProcessHolds() {
  static TProcessHolds Holds;
  return Holds;
}

TSystemAnswer LockForSaving(int Fd, const TFileKey& Key) { return ProcessHolds().Take(Fd, Key); }
int CloseDescriptor(int Fd, const TFileKey& Key) { return ProcessHolds().Close(Fd, Key); }
#endif

#ifdef EDITORS_HAVE_O_PATH
// Opens the regular file that Path leads to (through any symlinks) with
// Flags; what is not a regular file is refused unopened. First a handle that
// opens nothing: it names the file without waking a FIFO's writer or a
// device. Only then that same file is opened, through the handle, whatever
// the path leads to by now. The usual permission checks apply.
TFileStatus OpenRegular(const std::string& Path, int Flags, int& Fd, TFileKey& Key) {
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
  Key = KeyOf(Info);
  const std::string ThroughHandle = "/proc/self/fd/" + std::to_string(Handle);
  Fd = OpenRetrying(ThroughHandle.c_str(), Flags | O_CLOEXEC);
  const int OpenError = errno;
  ::close(Handle);
  if (Fd < 0) return SystemFailure(TFileFailure::CannotOpen, OpenError);
  return FileSuccess;
}
#else
// A link where the last name of a resolved path was (O_NOFOLLOW refuses it
// with ELOOP, or EMLINK on FreeBSD).
bool BecameALink(int Error) { return Error == ELOOP || Error == EMLINK; }

// The same without a handle that opens nothing: the path is resolved (its
// symlinks and all), its last name looked at, and opened only as a regular
// file, without following a link there and without waiting (O_NONBLOCK),
// then looked at again once open. A link put there in between fails the open
// and the path is resolved again. A FIFO or a device moved there in between
// is opened, but neither waits nor becomes the terminal (O_NOCTTY), and is
// refused before anything is read or written.
TFileStatus OpenRegular(const std::string& Path, int Flags, int& Fd, TFileKey& Key) {
  constexpr int Attempts = 3;
  for (int Attempt = 1;; ++Attempt) {
    char* const Resolved = ::realpath(Path.c_str(), nullptr);
    if (Resolved == nullptr) return SystemFailure(TFileFailure::CannotOpen, errno);
    const std::string Real = Resolved;
    std::free(Resolved);
    struct stat Info {};
    if (::lstat(Real.c_str(), &Info) != 0) return SystemFailure(TFileFailure::CannotOpen, errno);
    if (S_ISLNK(Info.st_mode) && Attempt < Attempts) continue;
    if (!S_ISREG(Info.st_mode)) return {TFileFailure::NotRegularFile, 0};
    Fd = OpenRetrying(Real.c_str(), Flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
      const int Error = errno;
      if (BecameALink(Error) && Attempt < Attempts) continue;
      return SystemFailure(TFileFailure::CannotOpen, Error);
    }
    // A descriptor whose file is not known yet: closed at once (nothing of
    // this process can hold a lock through it).
    const auto Refuse = [&Fd](TFileStatus Status) {
      ::close(Fd);
      Fd = -1;
      return Status;
    };
    if (::fstat(Fd, &Info) != 0) return Refuse(SystemFailure(TFileFailure::CannotOpen, errno));
    if (!S_ISREG(Info.st_mode)) return Refuse({TFileFailure::NotRegularFile, 0});
    Key = KeyOf(Info);
    // What O_NONBLOCK does to a regular file is left to each system: off again.
    const int Status = ::fcntl(Fd, F_GETFL);
    if (Status == -1 || ::fcntl(Fd, F_SETFL, Status & ~O_NONBLOCK) == -1) {
      const int Error = errno;
      CloseDescriptor(Fd, Key);
      Fd = -1;
      return SystemFailure(TFileFailure::CannotOpen, Error);
    }
    return FileSuccess;
  }
}
#endif

#ifndef EDITORS_HAVE_STATX
// The time of a file's last change, and its birth where struct stat has one.
#ifdef EDITORS_HAVE_STAT_CTIMESPEC
#define EDITORS_STAT_CHANGED st_ctimespec
#else
#define EDITORS_STAT_CHANGED st_ctim
#endif

std::uint64_t BirthOf([[maybe_unused]] const struct stat& Info) {
#if defined(EDITORS_HAVE_STAT_BIRTHTIMESPEC)
  return Nanoseconds(Info.st_birthtimespec.tv_sec, static_cast<std::uint32_t>(Info.st_birthtimespec.tv_nsec));
#elif defined(EDITORS_HAVE_STAT_BIRTHTIM)
  return Nanoseconds(Info.st_birthtim.tv_sec, static_cast<std::uint32_t>(Info.st_birthtim.tv_nsec));
#else
  return 0;
#endif
}
#endif

class TPosixFile final : public TSystemFile {
 public:
  ~TPosixFile() override { Release(); }

  TSystemAnswer Open(const std::string& Path, TAccess Access) override;
  TFileSeen Seen() const override { return Opened; }
  TFileStatus Look(TFileSeen& Now) override { return Describe(Now, TFileFailure::ReadError); }
  TSystemAnswer ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) override;
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) override;
  TFileStatus Flush() override;
  TFileStatus Close() override;

 private:
  TFileStatus Describe(TFileSeen& Now, TFileFailure IfItFails);
  // Lets the descriptor go, with the lock; the result of its close.
  int Release();

  int Fd = -1;
  TFileKey Key;
  TFileSeen Opened;
  // False on an overlay: copying a file up from its lower layer, which the
  // first open for writing does (ours or the game's), gives it a new birth
  // time under the same device and inode.
  bool BirthTells = true;
};

TSystemAnswer TPosixFile::Open(const std::string& Path, TAccess Access) {
  if (Fd >= 0) return SystemFailure(TFileFailure::CannotOpen, EBUSY);  // one file per object
  int Descriptor = -1;
  const TFileStatus Reached = OpenRegular(Path, Access == TAccess::Read ? O_RDONLY : O_RDWR, Descriptor, Key);
  if (!Reached.Ok()) return Reached;
  Fd = Descriptor;
#ifdef EDITORS_HAVE_OVERLAY_CHECK
  struct statfs Volume {};
  BirthTells = ::fstatfs(Fd, &Volume) != 0 || Volume.f_type != OVERLAYFS_SUPER_MAGIC;
#endif
  TSystemAnswer Answer = Access == TAccess::ReadWrite ? LockForSaving(Fd, Key) : TSystemAnswer{};
  if (Answer.Ok()) Answer = Describe(Opened, TFileFailure::CannotOpen);
  if (!Answer.Ok()) Release();  // nothing was written
  return Answer;
}

int TPosixFile::Release() {
  if (Fd < 0) return 0;
  const int Closing = Fd;
  Fd = -1;
  return CloseDescriptor(Closing, Key);
}

// Also the check on the open file itself: a regular file, and what tells it
// from any other file.
#ifdef EDITORS_HAVE_STATX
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
#else
TFileStatus TPosixFile::Describe(TFileSeen& Now, TFileFailure IfItFails) {
  struct stat Info {};
  if (::fstat(Fd, &Info) != 0) return SystemFailure(IfItFails, errno);
  if (!S_ISREG(Info.st_mode)) return {TFileFailure::NotRegularFile, 0};
  // Where the system gives no birth time (Linux through fstat), the device
  // and the inode alone tell.
  const timespec& Changed = Info.EDITORS_STAT_CHANGED;
  Now.Identity = {KeyOf(Info).first, KeyOf(Info).second, 0, BirthTells ? BirthOf(Info) : 0};
  Now.Version = {Nanoseconds(Changed.tv_sec, static_cast<std::uint32_t>(Changed.tv_nsec)),
                 static_cast<std::uint64_t>(Info.st_size)};
  return FileSuccess;
}
#endif

TSystemAnswer TPosixFile::ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) {
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Count = ::pread(Fd, Buffer.data() + Done, Buffer.size() - Done, static_cast<off_t>(Offset + Done));
    if (Count < 0) {
      if (errno == EINTR) continue;
      return SystemFailure(TFileFailure::ReadError, errno);
    }
    if (Count == 0) return TSystemAnswer::EndedEarly();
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
#ifdef EDITORS_HAVE_F_FULLFSYNC
  // fsync leaves the bytes in the drive's own cache on macOS; F_FULLFSYNC
  // has the drive write them out. Where the file system cannot (some network
  // ones), fsync is what there is.
  if (::fcntl(Fd, F_FULLFSYNC) == 0) return FileSuccess;
#endif
#ifdef EDITORS_HAVE_FDATASYNC
  while (::fdatasync(Fd) != 0) {
#else
  while (::fsync(Fd) != 0) {
#endif
    if (errno != EINTR) return SystemFailure(TFileFailure::FlushError, errno);
  }
  return FileSuccess;
}

TFileStatus TPosixFile::Close() {
  // Linux and the BSDs release the descriptor even when close reports an
  // error, so it is never retried; the error itself still means the data
  // may not be safe.
  if (Release() != 0 && errno != EINTR) return SystemFailure(TFileFailure::CloseError, errno);
  return FileSuccess;
}

}  // namespace

std::unique_ptr<TSystemFile> NewNativeFile() { return std::make_unique<TPosixFile>(); }

const TBusyWait NativeBusyWait{50, std::chrono::milliseconds(10)};

TFileStatus SystemFailure(TFileFailure Failure, int OsError) {
  TFileStatus Status{Failure, OsError};
  if (OsError != 0) Status.OsWords = std::strerror(OsError);
  return Status;
}

}  // namespace savedgame
