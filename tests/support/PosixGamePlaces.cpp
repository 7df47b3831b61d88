// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places of saved games on Linux: besides the normal folder, file
// systems of the test's own, mounted in its scratch folder.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GamePlaces.h"
#include "ScratchMount.h"

extern char** environ;

namespace testsupport {
namespace {

// Runs a program with its output dropped; its exit status, or 127 when it cannot be run.
int Run(std::vector<std::string> Arguments) {
  Arguments[0] = ProgramPath(Arguments[0]);
  std::vector<char*> Argv;
  for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  ::posix_spawn_file_actions_init(&Actions);
  ::posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t Child = -1;
  const int Spawned = ::posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) return 127;
  int Status = 0;
  if (::waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status)) return 127;
  return WEXITSTATUS(Status);
}

// A file system made in an image file and mounted for the test: times of a
// second (ext4 with 128-byte inodes) or two (FAT), and no birth time.
class TImagePlace final : public TGamePlace {
 public:
  TImagePlace(std::uintmax_t Size, std::vector<std::string> Make, const char* Type, std::vector<std::string> Fuse) {
    const std::string Image = Scratch.File("image");
    std::filesystem::create_directory(Folder);
    TGameImage(0).WriteTo(Image);
    std::filesystem::resize_file(Image, Size);
    Make.push_back(Image);
    const int Made = Run(Make);
    if (Made != 0) {
      Reason = Make[0] + (Made == 127 ? " is not installed" : " failed");
      return;
    }
    Mount.emplace(Image, Folder, Type, Fuse);
    if (!Mount->Mounted()) Reason = Mount->Why();
    else Reason = WhyNoSaveCanBeMade();
  }

  std::string Unavailable() const override { return Reason; }
  std::string PutGame(const TGameImage& Image) override {
    const std::string Path = Folder + "/GAME" + std::to_string(++Games) + ".GAM";
    Image.WriteTo(Path);
    return Path;
  }

 private:
  // What the tests do here, tried on games of its own: a driver that cannot
  // write a second file or into a file in place (fusefat fails at both) is
  // no place for saved games.
  std::string WhyNoSaveCanBeMade() {
    try {
      const std::string Path = PutGame(TGameImage(GameFileLength));
      const int Fd = ::open(Path.c_str(), O_RDWR | O_CLOEXEC);
      const std::uint8_t Byte = 1;
      const bool Written = Fd >= 0 && ::pwrite(Fd, &Byte, 1, savedgame::RaceRecord.Offset) == 1;
      const int Error = errno;
      if (Fd >= 0) ::close(Fd);
      if (!Written) throw std::runtime_error(std::string("cannot write into ") + Path + ": " + std::strerror(Error));
      TGameImage(GameFileLength).WriteTo(Path);
      PutGame(TGameImage(GameFileLength));
    } catch (const std::exception& Failure) {
      return Mount->By() + " cannot do what a game does: " + Failure.what();
    }
    return {};
  }

  TTempDir Scratch;  // removed after the mount is gone
  std::string Folder = Scratch.File("mounted");
  std::optional<TScratchMount> Mount;
  std::string Reason;
  int Games = 0;
};

// Every game on an overlay of its own, put into the lower layer before the
// overlay is mounted: as in a container's image or a live system, the file
// is still only in the lower layer when the editors open it.
class TOverlayPlace final : public TGamePlace {
 public:
  TOverlayPlace() {
    const std::string Probe = MountAnother();
    if (Probe.empty()) Reason = Mounts.back()->Why();
  }

  std::string Unavailable() const override { return Reason; }
  std::string PutGame(const TGameImage& Image) override {
    const std::string Lower = Scratch.File("lower" + std::to_string(Mounts.size() + 1));
    std::filesystem::create_directory(Lower);
    Image.WriteTo(Lower + "/GAME.GAM");
    const std::string Folder = MountAnother();
    if (Folder.empty()) throw std::runtime_error(Mounts.back()->Why());
    return Folder + "/GAME.GAM";
  }

 private:
  // An overlay of the last lower layer made; its folder, or empty when it could not be mounted.
  std::string MountAnother() {
    const std::string Number = std::to_string(Mounts.size() + 1);
    const std::string Lower = Scratch.File("lower" + Number);
    const std::string Folder = Scratch.File("overlay" + Number);
    for (const std::string& Name : {Lower, Scratch.File("upper" + Number), Scratch.File("work" + Number), Folder})
      std::filesystem::create_directories(Name);
    Mounts.push_back(std::make_unique<TScratchMount>(Lower, Scratch.File("upper" + Number),
                                                     Scratch.File("work" + Number), Folder));
    return Mounts.back()->Mounted() ? Folder : std::string();
  }

  TTempDir Scratch;  // removed after the mounts are gone
  std::vector<std::unique_ptr<TScratchMount>> Mounts;
  std::string Reason;
};

}  // namespace

const std::vector<TGamePlaceKind>& GamePlaces() {
  static const std::vector<TGamePlaceKind> Places = {
      {"NormalFolder", NormalFolder},
      {"FrozenClock", FolderWithAFrozenClock},
      {"Ext4With128ByteInodes",
       [] {
         // The root folder the test's own, for fuse2fs run by a user, and
         // no journal, which fuse2fs cannot write.
         return std::make_unique<TImagePlace>(8 << 20, std::vector<std::string>{"mkfs.ext4", "-q", "-F", "-I", "128",
                                                                                 "-O", "^has_journal", "-E", "root_owner"},
                                              "ext4", std::vector<std::string>{"fuse2fs", "-f"});
       }},
      {"Fat",
       [] {
         return std::make_unique<TImagePlace>(16 << 20, std::vector<std::string>{"mkfs.fat"}, "vfat",
                                              std::vector<std::string>{"fusefat", "-f", "-o", "rw+"});
       }},
      {"ExFat",
       [] {
         // exfat-fuse stays in the foreground only when it writes what it does.
         return std::make_unique<TImagePlace>(16 << 20, std::vector<std::string>{"mkfs.exfat"}, "exfat",
                                              std::vector<std::string>{"mount.exfat-fuse", "-d"});
       }},
      {"OverlayLowerLayer", [] { return std::make_unique<TOverlayPlace>(); }},
  };
  return Places;
}

}  // namespace testsupport
