// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchMount.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {
namespace {

bool IsRoot() { return ::geteuid() == 0; }

std::string Failed(const std::string& What, int Error) { return What + ": " + std::strerror(Error); }

// Once per process, as root: mounts made from here on are the process's
// own, and go with it. Where it cannot be had (a process with threads), the
// mounts are made where the others are, and only the lazy unmount on the
// way out takes them away.
void TakeAMountNamespace() {
  static const bool Taken = [] {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  (void)Taken;
}

// A free loop device bound to Image, released by the kernel once nothing
// holds it (the mount, and the descriptor returned, which the caller closes).
int AttachLoopDevice(const std::string& Image, std::string& Why) {
  const int Control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
  if (Control < 0) {
    Why = Failed("cannot open /dev/loop-control", errno);
    return -1;
  }
  const int Backing = ::open(Image.c_str(), O_RDWR | O_CLOEXEC);
  int Device = -1;
  // Another test may take the same free device at the same moment: try again.
  for (int Attempt = 0; Attempt < 20 && Backing >= 0 && Device < 0; ++Attempt) {
    const int Number = ::ioctl(Control, LOOP_CTL_GET_FREE);
    if (Number < 0) {
      Why = Failed("no free loop device", errno);
      break;
    }
    const std::string Name = "/dev/loop" + std::to_string(Number);
    Device = ::open(Name.c_str(), O_RDWR | O_CLOEXEC);
    if (Device < 0) {
      Why = Failed("cannot open " + Name, errno);
      break;
    }
    loop_config Config{};
    Config.fd = static_cast<__u32>(Backing);
    Config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
    if (::ioctl(Device, LOOP_CONFIGURE, &Config) != 0) {
      Why = Failed("cannot bind " + Name + " to the image", errno);
      ::close(Device);
      Device = -1;
      if (errno != EBUSY) break;
    }
  }
  if (Backing < 0) Why = Failed("cannot open the image", errno);
  else ::close(Backing);
  ::close(Control);
  return Device;
}

// The last line that a program wrote into the file at Path, after ": ", or nothing.
std::string LastLine(const std::string& Path) {
  std::ifstream Log(Path);
  std::string Line, Last;
  while (std::getline(Log, Line))
    if (!Line.empty()) Last = Line;
  return Last.empty() ? std::string() : ": " + Last;
}

}  // namespace

std::string ProgramPath(const std::string& Name) {
  const char* Path = std::getenv("PATH");
  std::string Folders = std::string(Path ? Path : "") + ":/usr/sbin:/sbin:/usr/bin:/bin";
  for (std::size_t Start = 0; Start <= Folders.size();) {
    const std::size_t End = std::min(Folders.find(':', Start), Folders.size());
    const std::string Candidate = Folders.substr(Start, End - Start) + "/" + Name;
    if (End > Start && ::access(Candidate.c_str(), X_OK) == 0) return Candidate;
    Start = End + 1;
  }
  return Name;
}

TScratchMount::TScratchMount(const std::string& Image, const std::string& MountOn, const char* Type,
                             const std::vector<std::string>& Fuse)
    : Folder(MountOn) {
  if (!IsRoot()) {
    MountByFuse(Fuse, Image);
    return;
  }
  TakeAMountNamespace();
  const int Device = AttachLoopDevice(Image, Reason);
  if (Device < 0) return;
  char Name[64] = {};
  const std::string Link = "/proc/self/fd/" + std::to_string(Device);
  if (::readlink(Link.c_str(), Name, sizeof Name - 1) <= 0) {
    Reason = Failed("cannot name the loop device", errno);
  } else if (::mount(Name, Folder.c_str(), Type, MS_NOSUID | MS_NODEV, nullptr) == 0) {
    IsMounted = true;
  } else {
    const std::string KernelWhy = Failed(std::string("the kernel cannot mount ") + Type, errno);
    if (!MountByFuse(Fuse, Name)) Reason = KernelWhy + "; " + Reason;
  }
  ::close(Device);  // the mount, or the FUSE program, holds it now; without either, it is released
}

TScratchMount::TScratchMount(const std::string& Lower, const std::string& Upper, const std::string& Work,
                             const std::string& MountOn)
    : Folder(MountOn) {
  if (!IsRoot()) {
    Reason = "an overlay needs root";
    return;
  }
  TakeAMountNamespace();
  const std::string Options = "lowerdir=" + Lower + ",upperdir=" + Upper + ",workdir=" + Work;
  if (::mount("overlay", Folder.c_str(), "overlay", MS_NOSUID | MS_NODEV, Options.c_str()) != 0) {
    Reason = Failed("cannot mount an overlay", errno);
    return;
  }
  IsMounted = true;
}

bool TScratchMount::MountByFuse(const std::vector<std::string>& Fuse, const std::string& Image) {
  struct stat Before {};
  if (::stat(Folder.c_str(), &Before) != 0) {
    Reason = Failed("no folder to mount on", errno);
    return false;
  }
  Driver = Fuse[0];
  std::vector<std::string> Arguments = Fuse;
  Arguments[0] = ProgramPath(Fuse[0]);
  Arguments.insert(Arguments.end(), {Image, Folder});
  std::vector<char*> Argv;
  for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  const std::string LogPath = Folder + ".log";
  const pid_t Parent = ::getpid();
  Program = ::fork();
  if (Program < 0) {
    Reason = Failed("cannot start " + Fuse[0], errno);
    return false;
  }
  if (Program == 0) {
    // The program ends (and unmounts) when the test does, however it ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != Parent) ::_exit(127);
    const int Null = ::open("/dev/null", O_RDWR);
    // What it says (its debugging output too, when that is what keeps it in
    // the foreground) goes beside the folder, for the reason of a failure.
    const int Log = ::open(LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (Null >= 0) {
      ::dup2(Null, STDIN_FILENO);
      ::dup2(Null, STDOUT_FILENO);
    }
    if (Log >= 0) ::dup2(Log, STDERR_FILENO);
    ::execv(Argv[0], Argv.data());
    ::_exit(127);
  }
  // Mounted once the folder is the root of another file system; a limit
  // that only catches a program that hangs.
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    int Status = 0;
    if (::waitpid(Program, &Status, WNOHANG) == Program) {
      Program = -1;
      Reason = Fuse[0] + (WIFEXITED(Status) && WEXITSTATUS(Status) == 127 ? " is not installed or cannot run"
                                                                          : " could not mount the image" + LastLine(LogPath));
      return false;
    }
    struct stat Now {};
    if (::stat(Folder.c_str(), &Now) == 0 && Now.st_dev != Before.st_dev) break;
    if (std::chrono::steady_clock::now() > Deadline) {
      Reason = Fuse[0] + " did not mount the image in time";
      return false;  // the destructor ends it
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  IsMounted = true;
  return true;
}

TScratchMount::~TScratchMount() {
  if (IsMounted && ::umount2(Folder.c_str(), MNT_DETACH) != 0 && Program > 0) {
    // Not root: the FUSE helper unmounts what a user mounted.
    const pid_t Helper = ::fork();
    if (Helper == 0) {
      ::execlp("fusermount", "fusermount", "-u", "-z", "-q", Folder.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (Helper > 0) ::waitpid(Helper, nullptr, 0);
  }
  if (Program > 0) {
    // Asked to end, it unmounts and ends; one that hangs is ended for good.
    ::kill(Program, SIGTERM);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(Program, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > Deadline) {
        ::kill(Program, SIGKILL);
        ::waitpid(Program, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

}  // namespace testsupport
