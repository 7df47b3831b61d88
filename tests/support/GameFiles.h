// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test fixtures of our own: a temporary folder, saved-game images of any
// length with chosen bytes at chosen offsets, and whole-file reads.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "FieldMap.h"
#include "FileIdentity.h"
#include "FileStatus.h"
#include "RaceFile.h"

namespace savedgame {
// How a test failure shows a status: its reason, not its bytes.
void PrintTo(const TFileStatus& Status, std::ostream* Out);
}  // namespace savedgame

namespace testsupport {

using TBytes = std::vector<std::uint8_t>;

// The system's own separator between folders: paths are shown with it.
#ifdef _WIN32
inline constexpr const char* Separator = "\\";
#else
inline constexpr const char* Separator = "/";
#endif

// A folder under $TMPDIR that is removed with everything in it.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return DirPath; }
  std::string File(const std::string& Name) const { return DirPath + Separator + Name; }

 private:
  std::string DirPath;
};

// The bytes of a file: a pattern that differs from byte to byte, so that any
// stray write shows, with chosen bytes laid over it.
class TGameImage {
 public:
  explicit TGameImage(std::size_t Length);
  TGameImage& Set(std::size_t Offset, std::initializer_list<std::uint8_t> Values);
  TGameImage& Set(std::size_t Offset, const TBytes& Values);
  const TBytes& Bytes() const { return Data; }
  // Writes the image to Path, replacing what was there.
  void WriteTo(const std::string& Path) const;

 private:
  TBytes Data;
};

// The length of a full saved game as far as the editors are concerned.
inline constexpr std::size_t GameFileLength = savedgame::RaceFileMinimumLength + 500;

TBytes ReadWholeFile(const std::string& Path);

// A path as the library takes it (UTF-8 on Windows, the bytes themselves on
// Linux) for the standard library's file functions.
std::filesystem::path FileSystemPath(const std::string& Path);

// Which file Path leads to now, and how it stands, as a load would find it
// (empty when none): what a save of the file at Path expects.
savedgame::TFileSeen SeenOf(const std::string& Path);
savedgame::TFileIdentity IdentityOf(const std::string& Path);
// The race's own bytes in the file at Path now, as a load would read them
// (zeros where the file ends before them): what a race save expects.
savedgame::TRaceBytes RaceBytesOf(const std::string& Path);

// Whether this system's files take every change as a new creation time, as
// wine's do (Linux's change time): another program's write makes them
// another file to a save.
bool CreationTimeFollowsWrites();

// Whether the file layer, as built, tells a new file under the number of a
// deleted one from it by a time of its birth (or wine's creation time): not
// in the POSIX layer's portable form on Linux, where fstat gives none.
bool BirthTimeTells();

// Changes what the system keeps of the file beside its bytes, as chmod does
// on Linux (a permission of its group) and a backup program setting the
// archive attribute on Windows; false where the file system keeps none
// (FAT through FUSE on Linux).
bool ChangeTheModeOf(const std::string& Path);

// Returns once the clock that the system stamps files with has moved on, as
// it has between a load and the game's next save.
void WaitForTheFileClockToTick();

// As a game that deletes its save and writes a new one: Path is removed and
// Image written anew there (after a tick of the file clock), until the new
// file gets the number of the old one, as many file systems give it; false
// when it never does.
bool WriteAnewUnderTheSameNumber(const std::string& Path, const TGameImage& Image);

// Another save of these programs running on the file at Path, holding it as
// a save does, until released.
class THeldForSaving {
 public:
  explicit THeldForSaving(const std::string& Path);
  ~THeldForSaving();
  THeldForSaving(const THeldForSaving&) = delete;
  THeldForSaving& operator=(const THeldForSaving&) = delete;
  bool Held() const;
  void Release();
  // What a save of the file is told while it is held.
  static savedgame::TFileStatus Refusal();

 private:
  std::intptr_t Handle;
};

// Files in Dir that a load must refuse, each with the reason a window shows:
// a missing file, one a byte shorter than RequiredLength, and what is not a
// regular file (a FIFO on Linux, the device NUL on Windows).
struct TUnreadableGame {
  std::string Path;
  const char* Reason;
};
std::vector<TUnreadableGame> MakeUnreadableGames(const TTempDir& Dir, std::size_t RequiredLength);

// What a saved game can be replaced by between Open and Save, none of which
// a save may write to: a folder, and on Linux a FIFO and a link to a device
// (making links on Windows needs a privilege). Put makes it at
// a path; StillThere tells whether it is there as made, untouched.
struct TReplacement {
  const char* Name;
  std::function<void(const std::string& Path)> Put;
  std::function<bool(const std::string& Path)> StillThere;
};
const std::vector<TReplacement>& NotRegularReplacements();

// How many file descriptors (on Windows, handles) the process has open.
int OpenDescriptorCount();

// Runs Body as an unprivileged user when the tests run as root, so that file
// permissions are really enforced; returns Body's result. Body must not throw.
bool RunUnprivileged(const std::function<bool()>& Body);
// Lets the unprivileged user of RunUnprivileged into Dir.
void OpenToEveryone(const std::string& Dir);

}  // namespace testsupport
