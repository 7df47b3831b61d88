// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// Mounts a tmpfs of limited size over a temporary folder and takes it off again in the destructor.
// A refused mount is recorded and not thrown, so Mounted() must be checked first: otherwise FillUp
// would fill the disk that holds the folder. WriteWithHole comes before FillUp, since it needs
// free pages itself.
TSmallDisk::TSmallDisk(std::size_t Bytes) {
  const std::string Options = "size=" + std::to_string(Bytes) + ",mode=0755";
  if (::mount("tmpfs", Folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, Options.c_str()) != 0) {
    Reason = std::string("cannot mount a tmpfs (the test needs root): ") + std::strerror(errno);
    return;
  }
  IsMounted = true;
}

TSmallDisk::~TSmallDisk() {
  // This runs before the member Folder is destroyed; a lazy detach works even with files still
  // open.
  if (IsMounted) ::umount2(Folder.Path().c_str(), MNT_DETACH);
}

namespace {

void WriteAll(int Fd, const std::uint8_t* Data, std::size_t Count, off_t Offset) {
  // A single pwrite may take fewer bytes than asked.
  while (Count > 0) {
    const ssize_t Done = ::pwrite(Fd, Data, Count, Offset);
    if (Done <= 0) throw std::runtime_error(std::string("cannot write the game: ") + std::strerror(errno));
    Data += Done;
    Count -= static_cast<std::size_t>(Done);
    Offset += Done;
  }
}

}  // namespace

void TSmallDisk::WriteWithHole(const std::string& Path, const TBytes& Bytes, std::size_t HoleAt) const {
  const auto Page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // With pages of 4096, HoleAt 5000 leaves out bytes 4096 to 8191.
  const std::size_t HoleStart = HoleAt / Page * Page;
  const std::size_t HoleEnd = std::min(Bytes.size(), HoleStart + Page);
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (Fd < 0) throw std::runtime_error("cannot make " + Path);
  WriteAll(Fd, Bytes.data(), HoleStart, 0);
  WriteAll(Fd, Bytes.data() + HoleEnd, Bytes.size() - HoleEnd, static_cast<off_t>(HoleEnd));
  // When the hole reaches the end, nothing is written after it, and only this gives the file its
  // full length.
  if (::ftruncate(Fd, static_cast<off_t>(Bytes.size())) != 0) throw std::runtime_error("cannot size " + Path);
  ::close(Fd);
}

void TSmallDisk::FillUp() const {
  const int Fd = ::open(File("FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (Fd < 0) throw std::runtime_error("cannot make the filler");
  const std::vector<std::uint8_t> Block(4096, 0xA5);
  while (::write(Fd, Block.data(), Block.size()) > 0) {
  }
  // Kept before close, which may change errno.
  const int Error = errno;
  ::close(Fd);
  if (Error != ENOSPC) throw std::runtime_error(std::string("filling stopped short: ") + std::strerror(Error));
}

}  // namespace testsupport
