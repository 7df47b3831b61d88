// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system file over Win32 calls (Windows). Paths arrive in UTF-8 and are
// opened by their UTF-16 form in the \\?\ namespace, so that no length limit
// of 260 characters and no legacy device name applies.
#include <windows.h>

#include <cstring>
#include <limits>
#include <string>

#include "SystemFile.h"

namespace savedgame {
namespace {

bool Utf16(const std::string& Utf8, std::wstring& Wide) {
  Wide.clear();
  if (Utf8.empty()) return true;
  if (Utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
  }
  const int Length = static_cast<int>(Utf8.size());
  const int WideLength = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), Length, nullptr, 0);
  if (WideLength <= 0) return false;
  Wide.resize(static_cast<std::size_t>(WideLength));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), Length, Wide.data(), WideLength) ==
         WideLength;
}

std::string Utf8(const wchar_t* Wide, std::size_t Length) {
  const int WideLength = static_cast<int>(Length);
  const int Size = ::WideCharToMultiByte(CP_UTF8, 0, Wide, WideLength, nullptr, 0, nullptr, nullptr);
  if (Size <= 0) return {};
  std::string Text(static_cast<std::size_t>(Size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, Wide, WideLength, Text.data(), Size, nullptr, nullptr);
  return Text;
}

bool StartsWith(const std::wstring& Text, const wchar_t* Prefix) { return Text.rfind(Prefix, 0) == 0; }

enum class TPathKind { Disk, Device, DeviceNamespace };

bool IsSeparator(wchar_t Character) { return Character == L'\\' || Character == L'/'; }

// The absolute path in the \\?\ namespace (C:\a\b becomes \\?\C:\a\b, a
// share \\host\s\b becomes \\?\UNC\host\s\b); Device when the system itself
// resolves it to a device (NUL, CON, COM1, a pipe under \\.\pipe\), and
// DeviceNamespace for a path written in the device namespace (\\.\C:\a\b
// opens the volume's device, not a saved game's path).
bool ExtendedPath(const std::wstring& Path, std::wstring& Extended, TPathKind& Kind) {
  Kind = TPathKind::Disk;
  if (Path.empty()) {
    ::SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  if (Path.size() >= 4 && IsSeparator(Path[0]) && IsSeparator(Path[1]) && Path[2] == L'.' && IsSeparator(Path[3])) {
    Kind = TPathKind::DeviceNamespace;
    return true;
  }
  if (StartsWith(Path, L"\\\\?\\")) {
    Extended = Path;
    return true;
  }
  std::wstring Full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = ::GetFullPathNameW(Path.c_str(), static_cast<DWORD>(Full.size()), Full.data(), nullptr);
    if (Length == 0) return false;
    if (Length < Full.size()) {
      Full.resize(Length);
      break;
    }
    Full.resize(Length);  // the size it needs, with its terminating zero
  }
  if (StartsWith(Full, L"\\\\.\\")) {
    Kind = TPathKind::Device;
    Extended = Full;
  } else if (StartsWith(Full, L"\\\\")) {
    Extended = L"\\\\?\\UNC\\" + Full.substr(2);
  } else {
    Extended = L"\\\\?\\" + Full;
  }
  return true;
}

// SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS: should the path have become a
// pipe since it was checked, its server cannot act as this user.
HANDLE OpenExisting(const std::wstring& Path, DWORD DesiredAccess, DWORD ShareMode) {
  return ::CreateFileW(Path.c_str(), DesiredAccess, ShareMode, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS, nullptr);
}

bool IsFolderOrDevice(DWORD Attributes) { return (Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0; }

// Windows refuses to write a file with the read-only attribute for every
// user; asking first keeps that promise where the system would not (wine
// running as root), with the same answer.
bool IsReadOnlyForWriting(DWORD Attributes, TAccess Access) {
  return Access == TAccess::ReadWrite && (Attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

OVERLAPPED At(std::uint64_t Offset) {
  OVERLAPPED Where{};
  Where.Offset = static_cast<DWORD>(Offset & 0xFFFFFFFFu);
  Where.OffsetHigh = static_cast<DWORD>(Offset >> 32);
  return Where;
}

DWORD Chunk(std::size_t Remaining) {
  constexpr std::size_t Largest = 1u << 30;
  return static_cast<DWORD>(Remaining < Largest ? Remaining : Largest);
}

// The system's words for OsError, as one line without its full stop.
std::string SystemWords(int OsError) {
  wchar_t* Text = nullptr;
  const DWORD Length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(OsError), 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
  if (Length == 0 || Text == nullptr) return "Error " + std::to_string(static_cast<DWORD>(OsError));
  std::string Words = Utf8(Text, Length);
  ::LocalFree(Text);
  // The system ends its sentences with a full stop and a line break; the
  // reasons around these words read like Linux's, which have neither.
  while (!Words.empty() && (Words.back() == '\n' || Words.back() == '\r' || Words.back() == ' ' ||
                            Words.back() == '.'))
    Words.pop_back();
  return Words;
}

TFileStatus LastError(TFileFailure Failure) { return SystemFailure(Failure, static_cast<int>(::GetLastError())); }

std::uint64_t Ticks(const LARGE_INTEGER& Time) { return static_cast<std::uint64_t>(Time.QuadPart); }

class TWindowsFile final : public TSystemFile {
 public:
  ~TWindowsFile() override {
    if (IsOpen()) ::CloseHandle(File);
  }

  TSystemAnswer Open(const std::string& Path, TAccess Access) override;
  TFileSeen Seen() const override { return Opened; }
  TFileStatus Look(TFileSeen& Now) override;
  TSystemAnswer ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) override;
  TFileStatus WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) override;
  TFileStatus Flush() override;
  TFileStatus Close() override;

 private:
  bool IsOpen() const { return File != INVALID_HANDLE_VALUE; }
  TFileStatus Describe(TAccess Access);

  HANDLE File = INVALID_HANDLE_VALUE;
  TFileSeen Opened;
};

TSystemAnswer TWindowsFile::Open(const std::string& Path, TAccess Access) {
  if (IsOpen()) return SystemFailure(TFileFailure::CannotOpen, ERROR_BUSY);  // one file per object
  std::wstring Wide;
  std::wstring Extended;
  TPathKind Kind = TPathKind::Disk;
  if (!Utf16(Path, Wide) || !ExtendedPath(Wide, Extended, Kind)) return LastError(TFileFailure::CannotOpen);
  // Look before opening: opening a device or a pipe can act by itself. The
  // open file is checked again below, since the path may change in between.
  if (Kind == TPathKind::DeviceNamespace) return TFileStatus{TFileFailure::DevicePath, 0};
  if (Kind == TPathKind::Device) return TFileStatus{TFileFailure::NotRegularFile, 0};
  const DWORD Attributes = ::GetFileAttributesW(Extended.c_str());
  if (Attributes == INVALID_FILE_ATTRIBUTES) return LastError(TFileFailure::CannotOpen);
  if (IsFolderOrDevice(Attributes)) return TFileStatus{TFileFailure::NotRegularFile, 0};
  if (IsReadOnlyForWriting(Attributes, Access)) return SystemFailure(TFileFailure::CannotOpen, ERROR_ACCESS_DENIED);

  // A load shares everything, so that it can read whatever another program
  // (the running game) lets others read. A save lets others only read while
  // it runs: it cannot open a file that another program holds open for
  // writing (the game would write over it, or with it, and so would another
  // save), and nobody can write, truncate, rename or delete the file until
  // the save has closed it.
  const DWORD DesiredAccess = Access == TAccess::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD ShareMode = Access == TAccess::Read ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                                                  : FILE_SHARE_READ;
  File = OpenExisting(Extended, DesiredAccess, ShareMode);
  if (!IsOpen()) {
    // Another program holds the file without sharing it as asked, or has
    // locked a part of it: a virus scanner, a backup, the game finishing its
    // own save, or another save of these programs.
    const DWORD Error = ::GetLastError();
    const TFileStatus Refusal = SystemFailure(TFileFailure::CannotOpen, static_cast<int>(Error));
    if (Error == ERROR_SHARING_VIOLATION || Error == ERROR_LOCK_VIOLATION) return TSystemAnswer::Busy(Refusal);
    return Refusal;
  }
  const TFileStatus Status = Describe(Access);
  if (!Status.Ok()) {
    ::CloseHandle(File);  // nothing was written
    File = INVALID_HANDLE_VALUE;
  }
  return Status;
}

// The times and the length of the open file. Wine takes a file's last change
// as its creation time, so that is asked again each time too.
bool TimesAndLength(HANDLE File, FILE_BASIC_INFO& Basic, std::uint64_t& Length) {
  FILE_STANDARD_INFO Standard{};
  if (!::GetFileInformationByHandleEx(File, FileBasicInfo, &Basic, sizeof Basic) ||
      !::GetFileInformationByHandleEx(File, FileStandardInfo, &Standard, sizeof Standard))
    return false;
  Length = static_cast<std::uint64_t>(Standard.EndOfFile.QuadPart);
  return true;
}

// Also the checks on the open file itself: a file on a disk, neither a
// folder nor read-only for a save; and what tells it from any other file:
// the volume serial and the file ID (all 128 bits of it where the file system
// gives them), and the creation time.
TFileStatus TWindowsFile::Describe(TAccess Access) {
  FILE_BASIC_INFO Basic{};
  std::uint64_t Length = 0;
  if (::GetFileType(File) != FILE_TYPE_DISK) return {TFileFailure::NotRegularFile, 0};
  if (!TimesAndLength(File, Basic, Length)) return LastError(TFileFailure::CannotOpen);
  if (IsFolderOrDevice(Basic.FileAttributes)) return {TFileFailure::NotRegularFile, 0};
  if (IsReadOnlyForWriting(Basic.FileAttributes, Access))
    return SystemFailure(TFileFailure::CannotOpen, ERROR_ACCESS_DENIED);
  // The volume serial is slow to ask for under wine (ten thousand loads and
  // saves of each editor took 145 s with it asked before every write, 46 s
  // with it asked once): once, at the open. The older call gives 64 bits of
  // the file ID where the system has no FILE_ID_INFO.
  FILE_ID_INFO Id{};
  if (::GetFileInformationByHandleEx(File, FileIdInfo, &Id, sizeof Id)) {
    std::uint64_t Halves[2];
    static_assert(sizeof Halves == sizeof Id.FileId.Identifier);
    std::memcpy(Halves, Id.FileId.Identifier, sizeof Halves);
    Opened.Identity = {Id.VolumeSerialNumber, Halves[0], Halves[1], 0};
  } else {
    BY_HANDLE_FILE_INFORMATION Info{};
    if (!::GetFileInformationByHandle(File, &Info)) return LastError(TFileFailure::CannotOpen);
    Opened.Identity = {Info.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(Info.nFileIndexHigh) << 32) | Info.nFileIndexLow, 0, 0};
  }
  Opened.Identity.Born = Ticks(Basic.CreationTime);
  Opened.Version = {Ticks(Basic.ChangeTime), Length};
  return FileSuccess;
}

// The volume and the file ID of an open handle stay; what a write changes
// is asked again.
TFileStatus TWindowsFile::Look(TFileSeen& Now) {
  FILE_BASIC_INFO Basic{};
  std::uint64_t Length = 0;
  if (!TimesAndLength(File, Basic, Length)) return LastError(TFileFailure::ReadError);
  Now.Identity = Opened.Identity;
  Now.Identity.Born = Ticks(Basic.CreationTime);
  Now.Version = {Ticks(Basic.ChangeTime), Length};
  return FileSuccess;
}

TSystemAnswer TWindowsFile::ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Buffer) {
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    OVERLAPPED Where = At(Offset + Done);
    DWORD Count = 0;
    if (!::ReadFile(File, Buffer.data() + Done, Chunk(Buffer.size() - Done), &Count, &Where)) {
      const DWORD Error = ::GetLastError();
      if (Error == ERROR_HANDLE_EOF) return TSystemAnswer::EndedEarly();
      return SystemFailure(TFileFailure::ReadError, static_cast<int>(Error));
    }
    if (Count == 0) return TSystemAnswer::EndedEarly();
    Done += Count;
  }
  return FileSuccess;
}

TFileStatus TWindowsFile::WriteAt(std::uint64_t Offset, std::span<const std::uint8_t> Bytes, std::size_t& Done) {
  Done = 0;
  while (Done < Bytes.size()) {
    OVERLAPPED Where = At(Offset + Done);
    DWORD Count = 0;
    if (!::WriteFile(File, Bytes.data() + Done, Chunk(Bytes.size() - Done), &Count, &Where))
      return LastError(TFileFailure::WriteError);
    if (Count == 0) return {TFileFailure::WriteError, 0};
    Done += Count;
  }
  return FileSuccess;
}

TFileStatus TWindowsFile::Flush() {
  if (!::FlushFileBuffers(File)) return LastError(TFileFailure::FlushError);
  return FileSuccess;
}

TFileStatus TWindowsFile::Close() {
  if (!IsOpen()) return FileSuccess;
  const HANDLE Closing = File;
  File = INVALID_HANDLE_VALUE;
  // The handle is gone whatever CloseHandle says, so it is never retried.
  if (!::CloseHandle(Closing)) return LastError(TFileFailure::CloseError);
  return FileSuccess;
}

}  // namespace

std::unique_ptr<TSystemFile> NewNativeFile() { return std::make_unique<TWindowsFile>(); }

const TBusyWait NativeBusyWait{5, std::chrono::milliseconds(100)};

TFileStatus SystemFailure(TFileFailure Failure, int OsError) {
  TFileStatus Status{Failure, OsError};
  if (OsError != 0) Status.OsWords = SystemWords(OsError);
  return Status;
}

}  // namespace savedgame
