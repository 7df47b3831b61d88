// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and saves of what is not a saved game on Linux: a FIFO, a device, a
// read-only file for a user who may not write it; a game behind symlinks; the system's own words; a
// file cut short during a save, and a FIFO swapped in during the open.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "FailingFiles.h"
#ifdef EDITORS_FAULT_INJECTION
#include "FaultInjection.h"
#endif
#include "GameFiles.h"
#include "RaceRecordCodec.h"
#include "SystemFile.h"
#include "Transfers.h"

using namespace savedgame;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;
using testsupport::TTransfer;
using testsupport::Transfers;

namespace {

// Runs Transfer on what is not a regular file: it must be refused without
// being opened at all, since opening a device or a FIFO can act by itself
// (counted where the linker wraps the calls).
TFileStatus RunUnopened(const TTransfer& Transfer, const std::string& Path) {
#ifdef EDITORS_FAULT_INJECTION
  const testsupport::TArmedFault Counting({testsupport::TCall::Open, 1000});
  const TFileStatus Status = Transfer.Run(Path);
  EXPECT_EQ(Counting.Calls(testsupport::TCall::Open), 0) << Path << " was opened";
  return Status;
#else
  return Transfer.Run(Path);
#endif
}

// Fails the test when a refused transfer takes more than a few seconds (a FIFO
// that blocks the open would otherwise hang until the test runner's time-out).
class TWatchdog {
 public:
  TWatchdog() { ::alarm(10); }
  ~TWatchdog() { ::alarm(0); }
};

}  // namespace

TEST(SavedGameFiles, RefusesWhatIsNotASavedGameAndLeavesItAsItWas) {
  for (const TTransfer& Transfer : Transfers) {
    SCOPED_TRACE(Transfer.Name);
    TTempDir Dir;

    EXPECT_EQ(Transfer.Run(Dir.File("MISSING.GAM")), (TFileStatus{TFileFailure::CannotOpen, ENOENT}));
    EXPECT_FALSE(std::filesystem::exists(Dir.File("MISSING.GAM")));
    EXPECT_EQ(Transfer.Run(""), (TFileStatus{TFileFailure::CannotOpen, ENOENT}));

    const std::string Folder = Dir.File("FOLDER.GAM");
    std::filesystem::create_directory(Folder);
    EXPECT_EQ(RunUnopened(Transfer, Folder).Failure, TFileFailure::NotRegularFile);
    EXPECT_TRUE(std::filesystem::is_directory(Folder));

    const std::string Fifo = Dir.File("PIPE.GAM");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0644), 0);
    {
      TWatchdog Watchdog;
      EXPECT_EQ(RunUnopened(Transfer, Fifo).Failure, TFileFailure::NotRegularFile);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Fifo));

    const std::string Device = Dir.File("DEVICE.GAM");
    std::filesystem::create_symlink("/dev/zero", Device);
    EXPECT_EQ(RunUnopened(Transfer, Device).Failure, TFileFailure::NotRegularFile);

    const std::string Short = Dir.File("SHORT.GAM");
    const TGameImage ShortImage(Transfer.MinimumLength - 1);
    ShortImage.WriteTo(Short);
    EXPECT_EQ(Transfer.Run(Short), (TFileStatus{TFileFailure::TooShort, 0}));
    EXPECT_EQ(ReadWholeFile(Short), ShortImage.Bytes());

    const std::string Empty = Dir.File("EMPTY.GAM");
    TGameImage(0).WriteTo(Empty);
    EXPECT_EQ(Transfer.Run(Empty).Failure, TFileFailure::TooShort);
    EXPECT_EQ(std::filesystem::file_size(Empty), 0u);
  }
}

TEST(SavedGameFiles, ASavedGameIsLoadedAndSavedThroughSymlinks) {
  // Each path leads to the same game through links: every transfer goes
  // into the game itself, and every link stays a link.
  namespace fs = std::filesystem;
  TTempDir Dir;
  fs::create_directory(Dir.File("games"));
  const std::string Game = Dir.File("games/GAME.GAM");
  const TGameImage Image(GameFileLength);
  Image.WriteTo(Game);
  fs::create_symlink(Game, Dir.File("LINK.GAM"));
  fs::create_symlink(Dir.File("LINK.GAM"), Dir.File("LINKED-LINK.GAM"));
  fs::create_symlink("games/GAME.GAM", Dir.File("RELATIVE.GAM"));
  fs::create_directory_symlink("games", Dir.File("linked-folder"));
  const TRaceRecordBytes Record = EncodeRaceRecord(TRaceSettings{});
  const TBytes Saved = TGameImage(Image)  // as the transfers' saves leave it
                           .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
                           .Set(RaceRecord.Offset, TBytes(Record.begin(), Record.end()))
                           .Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue})
                           .Set(TreasuryField.Offset, {7, 0, 0, 0})
                           .Bytes();
  for (const char* Name : {"LINK.GAM", "LINKED-LINK.GAM", "RELATIVE.GAM", "linked-folder/GAME.GAM"}) {
    SCOPED_TRACE(Name);
    Image.WriteTo(Game);
    for (const TTransfer& Transfer : Transfers) {
      SCOPED_TRACE(Transfer.Name);
      EXPECT_EQ(Transfer.Run(Dir.File(Name)), FileSuccess);
    }
    EXPECT_EQ(ReadWholeFile(Game), Saved);
  }
  for (const char* Link : {"LINK.GAM", "LINKED-LINK.GAM", "RELATIVE.GAM", "linked-folder"})
    EXPECT_TRUE(fs::is_symlink(Dir.File(Link))) << Link;
}

TEST(SavedGameFiles, AReadOnlyFileCanBeLoadedButNotSaved) {
  for (const TTransfer& Transfer : Transfers) {
    SCOPED_TRACE(Transfer.Name);
    TTempDir Dir;
    testsupport::OpenToEveryone(Dir.Path());
    const std::string Path = Dir.File("LOCKED.GAM");
    const TGameImage Image(GameFileLength);
    Image.WriteTo(Path);
    ASSERT_EQ(::chmod(Path.c_str(), 0444), 0);

    const bool AsExpected = testsupport::RunUnprivileged([&] {
      const TFileStatus Status = Transfer.Run(Path);
      if (Transfer.Writes) return Status == TFileStatus{TFileFailure::CannotOpen, EACCES};
      return Status.Ok();
    });
    EXPECT_TRUE(AsExpected);
    EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());
  }
}

TEST(FileStatus, ReasonsNameTheFailureAndTheSystemsWords) {
  EXPECT_EQ(ShortReason({TFileFailure::TooShort, 0}), "Too short for a saved game");
  EXPECT_EQ(FullReason({TFileFailure::TooShort, 0}), "Too short for a saved game");
  EXPECT_EQ(FullReason(SystemFailure(TFileFailure::CannotOpen, ENOENT)),
            "Cannot open the file: No such file or directory");
}

TEST(SavedGameFiles, AFileCutShortDuringASaveIsNeverMadeLonger) {
  // Another program cuts the file short just before one of the save's
  // writes (after the length check at the open). The save stops there, puts
  // back what it wrote as far as the file still reaches, and never writes
  // past its end. (Windows lets nobody else write the file during a save.)
  using testsupport::TStep;
  using testsupport::TStepFault;
  const struct {
    const char* Name;
    bool Race;
    int BeforeLook;       // cut just before this look at the file (one before each write)
    std::uint32_t CutTo;  // its length then
    TFileFailure Undo;
  } Cases[] = {
      {"race, before marker A", true, 1, NegativeBalanceMarkerA.Offset + 1, TFileFailure::None},
      {"race, before the record, marker A put back", true, 2, RaceRecord.Offset, TFileFailure::None},
      {"race, before marker B, the record no longer fits", true, 3, NegativeBalanceMarkerA.Offset,
       TFileFailure::TooShort},
      {"treasury", false, 1, TreasuryField.Offset + 2, TFileFailure::None},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    const TGameImage Image(GameFileLength);
    Image.WriteTo(Path);
    TLoadedRace Loaded = LoadRace(Path);
    TFileStatus Status;
    {
      testsupport::TFailingFiles Cutting({TStep::Look, Case.BeforeLook, TStepFault::RunsAsUsual, 0,
                                          [&] { ASSERT_EQ(::truncate(Path.c_str(), Case.CutTo), 0); }});
      Status = Case.Race ? SaveRace(Path, Loaded.File, Loaded.Bytes, TRaceSettings{}, -2) : SaveTreasury(Path, Loaded.File, 5);
      EXPECT_TRUE(Cutting.Happened());
    }
    EXPECT_EQ(Status.Failure, TFileFailure::TooShort);
    EXPECT_EQ(Status.UndoFailure, Case.Undo);
    const TBytes Cut(Image.Bytes().begin(), Image.Bytes().begin() + Case.CutTo);
    EXPECT_EQ(ReadWholeFile(Path), Cut);
  }
}

TEST(SavedGameFiles, AFifoSwappedInWhileTheFileIsOpenedIsNeverOpened) {
  // A second thread swaps the saved game with a symlink to a FIFO, over and
  // over (renameat2 with RENAME_EXCHANGE, as someone who owns the folder
  // could), while a third waits to write into the FIFO: opening it for
  // reading would wake that writer. Loads and saves go on meanwhile.
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const std::string Swap = Dir.File("SWAP.GAM");
  const std::string Fifo = Dir.File("PIPE");
  TGameImage(GameFileLength).WriteTo(Path);
  TFileSeen Loaded = testsupport::SeenOf(Path);
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink(Fifo, Swap);

  std::atomic<bool> Done{false};
  std::atomic<int> Woken{0};
  std::thread Writer([&] {
    for (;;) {
      const int Fd = ::open(Fifo.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
      if (Done) {
        if (Fd >= 0) ::close(Fd);
        return;
      }
      if (Fd >= 0) {
        ++Woken;
        ::close(Fd);
      }
    }
  });
  std::thread Swapper([&] {
    while (!Done) ::renameat2(AT_FDCWD, Path.c_str(), AT_FDCWD, Swap.c_str(), RENAME_EXCHANGE);
  });
  for (int Round = 0; Round < 300; ++Round) {
    LoadTreasury(Path);
    SaveTreasury(Path, Loaded, Round);
  }
  Done = true;
  Swapper.join();
  // Wake the writer for the last time, as a reader of our own.
  const int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  Writer.join();
  ::close(Reader);
  EXPECT_EQ(Woken, 0) << "the FIFO was opened";
}
