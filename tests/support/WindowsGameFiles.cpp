// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the test fixtures that differ by system: Windows.
#include <windows.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "FailingFiles.h"
#include "GameFiles.h"

namespace testsupport {

// Supplies the Windows side of the shared fixtures: temporary folders, file times and attributes,
// a file held open as during a save, and files that cannot be loaded. Paths arrive as UTF-8
// strings and pass through FileSystemPath to become the wide strings that the system calls take.
// Answers that hold for the whole process, such as CreationTimeFollowsWrites, are worked out once
// and kept in a static.
const int IoError = ERROR_IO_DEVICE;
const int DiskFullError = ERROR_DISK_FULL;

TTempDir::TTempDir() {
  wchar_t Base[MAX_PATH + 1];
  const DWORD Length = ::GetTempPathW(MAX_PATH + 1, Base);
  // On success the result is the length without the closing zero; a larger value is the size the
  // buffer would have needed.
  if (Length == 0 || Length > MAX_PATH) throw std::runtime_error("GetTempPathW failed");
  std::random_device Seed;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    const std::wstring Candidate = std::wstring(Base, Length) + L"editors-test-" + std::to_wstring(Seed());
    // Making the folder is also the test that its name is free, so two processes cannot both take
    // the same one.
    if (::CreateDirectoryW(Candidate.c_str(), nullptr)) {
      // With the system's "\\" between folders, as the windows show paths.
      const std::u8string Utf8 = std::filesystem::path(Candidate).make_preferred().u8string();
      DirPath.assign(Utf8.begin(), Utf8.end());
      return;
    }
    // Only a name already taken is worth another try; with any other error the next name would
    // fail as well.
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

// Finds out by experiment: it writes a file, writes it anew and compares the two creation times.
// Tests use the answer to choose which refusal to expect after a file is rewritten.
bool CreationTimeFollowsWrites() {
  static const bool Follows = [] {
    TTempDir Dir;
    const std::wstring Path = FileSystemPath(Dir.File("PROBE")).wstring();
    const auto Created = [&Path] {
      const HANDLE File = ::CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      FILE_BASIC_INFO Basic{};
      ::GetFileInformationByHandleEx(File, FileBasicInfo, &Basic, sizeof Basic);
      ::CloseHandle(File);
      return Basic.CreationTime.QuadPart;
    };
    TGameImage(16).WriteTo(Dir.File("PROBE"));
    const LONGLONG Before = Created();
    // Without a tick in between, both writes could get the same time and hide a change.
    WaitForTheFileClockToTick();
    TGameImage(32).WriteTo(Dir.File("PROBE"));  // the same file, written anew
    return Created() != Before;
  }();
  return Follows;
}

// Flipping the archive bit changes the attributes whichever way it stood before.
bool ChangeTheModeOf(const std::string& Path) {
  const std::wstring Wide = FileSystemPath(Path).wstring();
  const DWORD Attributes = ::GetFileAttributesW(Wide.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && ::SetFileAttributesW(Wide.c_str(), Attributes ^ FILE_ATTRIBUTE_ARCHIVE);
}

void WaitForTheFileClockToTick() {
  FILETIME Then{}, Now{};
  ::GetSystemTimeAsFileTime(&Then);
  // Both halves are compared, as the low one alone wraps round.
  do ::GetSystemTimeAsFileTime(&Now);
  while (Now.dwLowDateTime == Then.dwLowDateTime && Now.dwHighDateTime == Then.dwHighDateTime);
}

// A save lets others only read the file while it runs.
THeldForSaving::THeldForSaving(const std::string& Path)
    : Handle(reinterpret_cast<std::intptr_t>(::CreateFileW(FileSystemPath(Path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                                           FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                           FILE_ATTRIBUTE_NORMAL, nullptr))) {}

THeldForSaving::~THeldForSaving() { Release(); }

bool THeldForSaving::Held() const { return reinterpret_cast<HANDLE>(Handle) != INVALID_HANDLE_VALUE; }

// The handle becomes invalid here, so a second call, or the destructor after an early Release,
// closes nothing twice.
void THeldForSaving::Release() {
  if (Held()) ::CloseHandle(reinterpret_cast<HANDLE>(Handle));
  Handle = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
}

savedgame::TFileStatus THeldForSaving::Refusal() {
  return {savedgame::TFileFailure::CannotOpen, ERROR_SHARING_VIOLATION};
}

// The order matters to callers: they take entry 0 as the missing file and entry 1 as the short
// one, which lacks a single byte of RequiredLength.
std::vector<TUnreadableGame> MakeUnreadableGames(const TTempDir& Dir, std::size_t RequiredLength) {
  const std::string Short = Dir.File("SHORT.GAM");
  TGameImage(RequiredLength - 1).WriteTo(Short);
  return {
      {Dir.File("MISSING.GAM"), "Cannot open the file"},
      {Short, "Too short for a saved game"},
      // Windows takes a legacy device name in any folder as the device itself.
      {Dir.File("NUL"), "Not a regular file"},
  };
}

const std::vector<TReplacement>& NotRegularReplacements() {
  namespace fs = std::filesystem;
  static const std::vector<TReplacement> Replacements = {
      {"a folder", [](const std::string& P) { fs::create_directory(FileSystemPath(P)); },
       [](const std::string& P) { return fs::is_directory(FileSystemPath(P)) && fs::is_empty(FileSystemPath(P)); }},
  };
  return Replacements;
}

// Counts the handles of every kind in the process, so only the difference between two calls tells
// anything about files.
int OpenDescriptorCount() {
  DWORD Count = 0;
  if (!::GetProcessHandleCount(::GetCurrentProcess(), &Count)) throw std::runtime_error("GetProcessHandleCount failed");
  return static_cast<int>(Count);
}

// The read-only attribute holds for every user on Windows, administrators too.
bool RunUnprivileged(const std::function<bool()>& Body) { return Body(); }

void OpenToEveryone(const std::string&) {}

std::filesystem::path FileSystemPath(const std::string& Utf8) {
  // The char8_t string makes the path read the bytes as UTF-8; a plain std::string would be read
  // in the system's code page.
  return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

}  // namespace testsupport
