// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and saves of what Windows users meet and Linux users do not: device
// names, pipes, the read-only attribute, paths longer than 260 characters,
// names outside the ANSI code page, and a file that another program holds
// open with its own sharing.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "SystemFile.h"
#include "Transfers.h"
#include "Treasury.h"

using namespace savedgame;
using testsupport::FileSystemPath;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;
using testsupport::TTransfer;
using testsupport::Transfers;

namespace {

// Runs the editors' loads and saves against real Windows objects and compares the returned status,
// both failure kind and system error, then looks at the disk for changed bytes. The first two
// tests run each entry of Transfers in a fresh temporary folder; the later file tests call the
// load and save functions directly. A save needs what an earlier look at the file returned, so the
// tests with a held or replaced file take that before they disturb it. Paths stay UTF-8 until a
// Windows call needs them as UTF-16.
std::wstring Wide(const std::string& Utf8) { return FileSystemPath(Utf8).wstring(); }

// A pipe server waiting for a client, made the way a program would make one.
class TWaitingPipe {
 public:
  // PIPE_NOWAIT makes ConnectNamedPipe return at once; without it NeverConnected would block until
  // a client came.
  explicit TWaitingPipe(const std::wstring& Name)
      : Pipe(::CreateNamedPipeW(Name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 64, 64, 0,
                                nullptr)) {}
  // A failed create gives INVALID_HANDLE_VALUE, not null, so that is the value to test before
  // closing.
  ~TWaitingPipe() {
    if (Pipe != INVALID_HANDLE_VALUE) ::CloseHandle(Pipe);
  }
  // The object owns its handle; a copy would close it a second time.
  TWaitingPipe(const TWaitingPipe&) = delete;
  TWaitingPipe& operator=(const TWaitingPipe&) = delete;

  bool Made() const { return Pipe != INVALID_HANDLE_VALUE; }
  // Still listening: no client ever connected (one that came and went
  // leaves ERROR_NO_DATA, one still there ERROR_PIPE_CONNECTED).
  bool NeverConnected() const { return !::ConnectNamedPipe(Pipe, nullptr) && ::GetLastError() == ERROR_PIPE_LISTENING; }

 private:
  HANDLE Pipe;
};

// Another program's handle on a file, with its own access and sharing.
class THeldFile {
 public:
  // Sharing is what this handle lets others do while it is open, and 0 lets them do nothing.
  // OPEN_EXISTING makes a wrong path fail instead of creating a file.
  THeldFile(const std::string& Path, DWORD Access, DWORD Sharing)
      : File(::CreateFileW(Wide(Path).c_str(), Access, Sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr)) {}
  ~THeldFile() {
    if (File != INVALID_HANDLE_VALUE) ::CloseHandle(File);
  }
  THeldFile(const THeldFile&) = delete;
  THeldFile& operator=(const THeldFile&) = delete;
  bool Held() const { return File != INVALID_HANDLE_VALUE; }

 private:
  HANDLE File;
};

}  // namespace

TEST(SavedGameFiles, RefusesWhatIsNotADiskFileAndLeavesItAsItWas) {
  for (const TTransfer& Transfer : Transfers) {
    SCOPED_TRACE(Transfer.Name);
    TTempDir Dir;

    EXPECT_EQ(Transfer.Run(Dir.File("MISSING.GAM")), (TFileStatus{TFileFailure::CannotOpen, ERROR_FILE_NOT_FOUND}));
    // A save must not create the file it was asked to save into.
    EXPECT_FALSE(std::filesystem::exists(FileSystemPath(Dir.File("MISSING.GAM"))));
    // Only the kind of failure is fixed for an empty path, not the system's error number.
    EXPECT_EQ(Transfer.Run("").Failure, TFileFailure::CannotOpen);

    const std::string Folder = Dir.File("FOLDER.GAM");
    std::filesystem::create_directory(FileSystemPath(Folder));
    EXPECT_EQ(Transfer.Run(Folder), (TFileStatus{TFileFailure::NotRegularFile, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(FileSystemPath(Folder)));
    EXPECT_TRUE(std::filesystem::is_empty(FileSystemPath(Folder)));

    // Legacy device names lead to the device in any folder, with any extension.
    for (const char* Device : {"NUL", "CON", "nul.GAM", "COM1.GAM", "AUX", "PRN"}) {
      SCOPED_TRACE(Device);
      EXPECT_EQ(Transfer.Run(Dir.File(Device)), (TFileStatus{TFileFailure::NotRegularFile, 0}));
    }
    // The bare name, with no folder before it, must be refused in the same way.
    EXPECT_EQ(Transfer.Run("NUL"), (TFileStatus{TFileFailure::NotRegularFile, 0}));

    // The process id keeps two test runs at the same time from using one pipe name.
    const std::wstring PipeName = L"\\\\.\\pipe\\editors-test-" + std::to_wstring(::GetCurrentProcessId());
    // Allows a single instance, so it has to be closed at the end of each turn before the next
    // transfer can make the same name again.
    TWaitingPipe Pipe(PipeName);
    ASSERT_TRUE(Pipe.Made());
    const std::filesystem::path PipePath(PipeName);
    // In C++20 u8string holds char8_t, so its bytes are copied one by one into the std::string
    // that Run takes.
    const std::u8string PipeUtf8 = PipePath.u8string();
    // Written in the device namespace (\\.\), as every pipe is: no saved game's path.
    EXPECT_EQ(Transfer.Run(std::string(PipeUtf8.begin(), PipeUtf8.end())), (TFileStatus{TFileFailure::DevicePath, 0}));
    // Merely opening the pipe to ask for its type would connect to it, so this shows that the path
    // was refused without an open.
    EXPECT_TRUE(Pipe.NeverConnected());

    const std::string Short = Dir.File("SHORT.GAM");
    // One byte below the minimum is the longest file that must still be refused.
    const TGameImage ShortImage(Transfer.MinimumLength - 1);
    ShortImage.WriteTo(Short);
    EXPECT_EQ(Transfer.Run(Short), (TFileStatus{TFileFailure::TooShort, 0}));
    EXPECT_EQ(ReadWholeFile(Short), ShortImage.Bytes());

    const std::string Empty = Dir.File("EMPTY.GAM");
    TGameImage(0).WriteTo(Empty);
    EXPECT_EQ(Transfer.Run(Empty).Failure, TFileFailure::TooShort);
    EXPECT_EQ(std::filesystem::file_size(FileSystemPath(Empty)), 0u);
  }
}

TEST(SavedGameFiles, AFileWithTheReadOnlyAttributeCanBeLoadedButNotSaved) {
  for (const TTransfer& Transfer : Transfers) {
    SCOPED_TRACE(Transfer.Name);
    TTempDir Dir;
    const std::string Path = Dir.File("LOCKED.GAM");
    const TGameImage Image(GameFileLength);
    Image.WriteTo(Path);
    // Set only after the image is written, since the attribute would stop that write too.
    ASSERT_TRUE(::SetFileAttributesW(Wide(Path).c_str(), FILE_ATTRIBUTE_READONLY));

    const TFileStatus Status = Transfer.Run(Path);
    // Windows refuses to open a read-only file for writing with ERROR_ACCESS_DENIED, while opening
    // it for reading works.
    if (Transfer.Writes) EXPECT_EQ(Status, (TFileStatus{TFileFailure::CannotOpen, ERROR_ACCESS_DENIED}));
    else EXPECT_TRUE(Status.Ok()) << FullReason(Status);
    EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());
    // The save must not have cleared the attribute to get its way.
    EXPECT_NE(::GetFileAttributesW(Wide(Path).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    ::SetFileAttributesW(Wide(Path).c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
  }
}

TEST(SavedGameFiles, PathsLongerThan260CharactersAndOutsideTheCodePageWork) {
  TTempDir Dir;
  // Made with the \\?\ prefix, since the standard library's calls stop at 260.
  std::string Long = Dir.Path();
  // Each turn adds 41 characters and makes one folder, as CreateDirectoryW does not make missing
  // parents. From a temporary path of 60 characters, six turns give 306.
  while (Long.size() < 300) {
    Long += "/a-folder-with-a-long-name-of-forty-chars";
    std::wstring Folder = L"\\\\?\\" + Wide(Long);
    for (wchar_t& C : Folder) if (C == L'/') C = L'\\';
    ASSERT_TRUE(::CreateDirectoryW(Folder.c_str(), nullptr)) << ::GetLastError();
  }
  // The same name in UTF-8 that the last check spells in UTF-16. A hex escape runs on while hex
  // digits follow; the t and the dot here end theirs.
  const std::string NonAscii = Dir.File("\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0-\xE6\xB8\xB8\xE6\x88\x8F-\xC3\xA9t\xC3\xA9.GAM");

  for (const std::string& Path : {Long + "/GAME.GAM", NonAscii}) {
    SCOPED_TRACE(Path.size());
    std::wstring Extended = L"\\\\?\\" + Wide(Path);
    for (wchar_t& C : Extended) if (C == L'/') C = L'\\';
    const TGameImage Image(GameFileLength);
    {
      // Opened with no sharing, so it must be closed before the loads below can open the file.
      const HANDLE File = ::CreateFileW(Extended.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
      ASSERT_NE(File, INVALID_HANDLE_VALUE) << ::GetLastError();
      DWORD Written = 0;
      ::WriteFile(File, Image.Bytes().data(), static_cast<DWORD>(Image.Bytes().size()), &Written, nullptr);
      ::CloseHandle(File);
      ASSERT_EQ(Written, Image.Bytes().size());
    }

    // The editors get the plain path, without the prefix; coping with its length is their task.
    TLoadedTreasury Loaded = LoadTreasury(Path);
    ASSERT_TRUE(Loaded.Status.Ok()) << FullReason(Loaded.Status);
    ASSERT_TRUE(SaveTreasury(Path, Loaded.File, -1).Ok());
    ASSERT_TRUE(LoadRace(Path).Status.Ok());

    // Read back by the extended path: exactly the four bytes changed.
    TBytes Disk(Image.Bytes().size() + 1);
    const HANDLE File = ::CreateFileW(Extended.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE) << ::GetLastError();
    DWORD Read = 0;
    ::ReadFile(File, Disk.data(), static_cast<DWORD>(Disk.size()), &Read, nullptr);
    ::CloseHandle(File);
    // The buffer has one byte more than the image, so a file that grew would read back longer and
    // fail the comparison.
    Disk.resize(Read);
    // The saved amount -1 is four bytes of 255 in two's complement.
    EXPECT_EQ(Disk, TGameImage(Image).Set(TreasuryField.Offset, {255, 255, 255, 255}).Bytes());
  }
  // The name on the disk is the one given, not its bytes in some code page.
  std::vector<std::wstring> Names;
  // Does not go into subfolders, so the long path adds no name here, but a stray file left beside
  // the saved one would.
  for (const auto& Entry : std::filesystem::directory_iterator(FileSystemPath(Dir.Path())))
    if (Entry.is_regular_file()) Names.push_back(Entry.path().filename().wstring());
  EXPECT_EQ(Names, std::vector<std::wstring>{L"\u0418\u0433\u0440\u0430-\u6E38\u620F-\u00E9t\u00E9.GAM"});
}

// Windows opens a file a second time only if each side's sharing allows the other side's access.
// The cases vary the holder's half of that rule.
TEST(SavedGameFiles, AFileAnotherProgramHoldsOpenIsSavedOnlyWhenItSharesWriting) {
  // What the other program opened the file for, and with what sharing.
  const struct {
    const char* Holder;
    DWORD Access;
    DWORD Sharing;
    bool Loads;
    bool Saves;
  } Cases[] = {
      {"a viewer that shares everything", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true, true},
      {"a reader that lets nobody write", GENERIC_READ, FILE_SHARE_READ, true, false},
      {"a writer that shares everything", GENERIC_READ | GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true, false},
      {"a writer that shares nothing", GENERIC_READ | GENERIC_WRITE, 0, false, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Holder);
    TTempDir Dir;
    const std::string Path = Dir.File("HELD.GAM");
    const TGameImage Image(GameFileLength);
    Image.WriteTo(Path);
    // Taken before the other program opens the file, because the last holder shares nothing.
    TFileSeen Seen = testsupport::SeenOf(Path);
    TBytes Expected = Image.Bytes();
    {
      // Lives only in this block, so that the file can be read back after it is closed.
      THeldFile Other(Path, Case.Access, Case.Sharing);
      ASSERT_TRUE(Other.Held());
      const TLoadedTreasury Loaded = LoadTreasury(Path);
      if (Case.Loads) EXPECT_TRUE(Loaded.Status.Ok()) << FullReason(Loaded.Status);
      else EXPECT_EQ(Loaded.Status, (TFileStatus{TFileFailure::CannotOpen, ERROR_SHARING_VIOLATION}));

      const TFileStatus Saved = SaveTreasury(Path, Seen, 1000);
      if (Case.Saves) {
        EXPECT_TRUE(Saved.Ok()) << FullReason(Saved);
        // 1000 is 3 * 256 + 232, stored low byte first.
        Expected = TGameImage(Image).Set(TreasuryField.Offset, {232, 3, 0, 0}).Bytes();
      } else {
        // The writer that shares everything is refused as well: there the conflict comes from the
        // save's own open, which does not share writing.
        EXPECT_EQ(Saved, (TFileStatus{TFileFailure::CannotOpen, ERROR_SHARING_VIOLATION}));
      }
    }
    EXPECT_EQ(ReadWholeFile(Path), Expected);
  }
}

TEST(SavedGameFiles, AFileMovedOverTheLoadedOneIsNotSavedInto) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const std::string Newer = Dir.File("NEWER.GAM");
  TGameImage(GameFileLength).WriteTo(Path);
  // As long as the loaded file, so its length cannot give the exchange away.
  const TGameImage NewerImage = TGameImage(GameFileLength).Set(0, {9, 9, 9});
  NewerImage.WriteTo(Newer);
  TLoadedRace Loaded = LoadRace(Path);
  ASSERT_TRUE(Loaded.Status.Ok());

  // The path stays the same but now leads to another file.
  ASSERT_TRUE(::MoveFileExW(Wide(Newer).c_str(), Wide(Path).c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(SaveRace(Path, Loaded.File, Loaded.Bytes, Loaded.Settings, -3), (TFileStatus{TFileFailure::Replaced, 0}));
  EXPECT_EQ(ReadWholeFile(Path), NewerImage.Bytes());
}

TEST(FileStatus, TheFullReasonHasTheSystemsOwnWordsAsOneLine) {
  for (const int Error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, ERROR_DISK_FULL}) {
    SCOPED_TRACE(Error);
    const std::string Reason = FullReason(SystemFailure(TFileFailure::CannotOpen, Error));
    const std::string Lead = "Cannot open the file: ";
    // Searching from position 0 only makes this a test of how the text starts. It has to stop the
    // test, as substr throws when the text is shorter than Lead.
    ASSERT_EQ(Reason.rfind(Lead, 0), 0u) << Reason;
    const std::string Words = Reason.substr(Lead.size());
    EXPECT_GT(Words.size(), 5u) << Reason;
    EXPECT_EQ(Words.find_first_of("\r\n"), std::string::npos) << Reason;
    EXPECT_NE(Words.back(), '.') << Reason;
    // The bare number is not enough; the system's description has to be there.
    EXPECT_NE(Words, "Error " + std::to_string(Error));
  }
  // With no system error the reason stands alone, without a lead or a colon.
  EXPECT_EQ(FullReason({TFileFailure::TooShort, 0}), "Too short for a saved game");
}
