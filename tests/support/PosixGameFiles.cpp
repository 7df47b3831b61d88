// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the test fixtures that differ by system: Linux.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FailingFiles.h"
#include "GameFiles.h"

namespace testsupport {

// Supplies the Linux side of the fixtures: scratch folders, file locks, paths that are not regular
// files, and a way to run a check without root's rights. Most setup steps that fail throw
// std::runtime_error, but the lock reports through Held() and the mode change through its result.
const int IoError = EIO;
const int DiskFullError = ENOSPC;

TTempDir::TTempDir() {
  const char* Base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the X's in place, so Template
  // holds the real name afterwards.
  std::string Template = std::string(Base && *Base ? Base : "/tmp") + "/editors-test-XXXXXX";
  if (::mkdtemp(Template.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  DirPath = Template;
}

// A birth time is set once, when the file is made.
bool CreationTimeFollowsWrites() { return false; }

bool ChangeTheModeOf(const std::string& Path) {
  struct stat Info {};
  // Flipping one bit guarantees a different mode: 0644 becomes 0604, and a second call restores
  // 0644.
  return ::stat(Path.c_str(), &Info) == 0 && ::chmod(Path.c_str(), (Info.st_mode & 07777) ^ S_IRGRP) == 0;
}

void WaitForTheFileClockToTick() {
  timespec Then{}, Now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &Then);
  // Spins until the coarse clock, which moves only with kernel ticks, differs from its value on
  // entry.
  do ::clock_gettime(CLOCK_REALTIME_COARSE, &Now);
  while (Now.tv_sec == Then.tv_sec && Now.tv_nsec == Then.tv_nsec);
}

// A save holds a lock on the whole file, as here through a description of its own.
THeldForSaving::THeldForSaving(const std::string& Path) : Handle(::open(Path.c_str(), O_RDWR | O_CLOEXEC)) {
  struct flock WholeFile {};
  // l_start and l_len stay zero; a zero length reaches to the end of the file, however far it
  // grows.
  WholeFile.l_type = F_WRLCK;
  WholeFile.l_whence = SEEK_SET;
  // An open-file-description lock conflicts even with another open of the file in this same
  // process, which a plain F_SETLK lock would not. F_OFD_SETLK does not wait: if the lock is
  // taken, Held() turns false.
  if (Handle >= 0 && ::fcntl(static_cast<int>(Handle), F_OFD_SETLK, &WholeFile) != 0) Release();
}

THeldForSaving::~THeldForSaving() { Release(); }

bool THeldForSaving::Held() const { return Handle >= 0; }

void THeldForSaving::Release() {
  if (Handle >= 0) ::close(static_cast<int>(Handle));
  // Resetting to -1 makes a second Release, such as the destructor's, do nothing.
  Handle = -1;
}

savedgame::TFileStatus THeldForSaving::Refusal() { return {savedgame::TFileFailure::BeingSaved, 0}; }

std::vector<TUnreadableGame> MakeUnreadableGames(const TTempDir& Dir, std::size_t RequiredLength) {
  const std::string Short = Dir.File("SHORT.GAM");
  // RequiredLength must be at least 1, as the subtraction is unsigned.
  TGameImage(RequiredLength - 1).WriteTo(Short);
  const std::string Fifo = Dir.File("PIPE.GAM");
  if (::mkfifo(Fifo.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
  return {
      {Dir.File("MISSING.GAM"), "Cannot open the file"},
      {Short, "Too short for a saved game"},
      {Fifo, "Not a regular file"},
  };
}

const std::vector<TReplacement>& NotRegularReplacements() {
  namespace fs = std::filesystem;
  // Each entry has a name, a function that makes the thing at a path, and one that tells whether
  // it is still there unchanged.
  static const std::vector<TReplacement> Replacements = {
      {"a folder", [](const std::string& P) { fs::create_directory(P); },
       [](const std::string& P) { return fs::is_directory(P) && fs::is_empty(P); }},
      {"a FIFO",
       [](const std::string& P) {
         if (::mkfifo(P.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
       },
       [](const std::string& P) { return fs::is_fifo(P); }},
      {"a link to a device", [](const std::string& P) { fs::create_symlink("/dev/zero", P); },
       [](const std::string& P) { return fs::is_symlink(P) && fs::read_symlink(P) == "/dev/zero"; }},
  };
  return Replacements;
}

int OpenDescriptorCount() {
  int Count = 0;
  // The iterator's own descriptor is counted too: with only 0, 1 and 2 open the result is 4.
  // Compare two counts rather than rely on one.
  for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd")) ++Count;
  return Count;
}

// Root bypasses permission checks, so as root Body runs in a forked child that gives up its
// rights. Only its result comes back, as exit status 0 or 1; changes it makes in memory are lost.
bool RunUnprivileged(const std::function<bool()>& Body) {
  if (::geteuid() != 0) return Body();
  const pid_t Child = ::fork();
  if (Child < 0) throw std::runtime_error("fork failed");
  if (Child == 0) {
    constexpr uid_t Nobody = 65534;
    // The user ID goes last, because after it the process may no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(2);
    ::_exit(Body() ? 0 : 1);
  }
  int Status = 0;
  if (::waitpid(Child, &Status, 0) != Child) throw std::runtime_error("waitpid failed");
  // A crash, or status 2 for rights not given up, must not pass for a false result.
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) == 2)
    throw std::runtime_error("could not run as an unprivileged user");
  return WEXITSTATUS(Status) == 0;
}

// mkdtemp makes folders with mode 0700, which another user cannot enter.
void OpenToEveryone(const std::string& Dir) { ::chmod(Dir.c_str(), 0755); }

std::filesystem::path FileSystemPath(const std::string& Path) { return Path; }

}  // namespace testsupport
