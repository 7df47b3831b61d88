// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX file layer's own calls, each made to fail, be interrupted or move
// fewer bytes (fault injection), in the form it was built in (Linux's, or the
// portable one that macOS and the BSDs build): the caller is told, an interrupted call is
// made again, a short transfer goes on, and no descriptor is left open. The
// outcome of a failing step as the library sees it, on every system, is in
// FileFaultsTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "FaultInjection.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "Treasury.h"

using namespace savedgame;
using testsupport::Describe;
using testsupport::TArmedFault;
using testsupport::TBytes;
using testsupport::TCall;
using testsupport::TFault;
using testsupport::TFaultKind;
using testsupport::TGameImage;
using testsupport::TTempDir;

// The tables know two forms: Linux's (a handle that opens nothing, statx)
// and the portable one (neither).
#if defined(EDITORS_HAVE_O_PATH) != defined(EDITORS_HAVE_STATX)
#error "a file layer with only one of O_PATH and statx: its calls are in no table here"
#endif

namespace {

struct TFaultCase {
  TFault Fault;
  TFileFailure Expected;  // None: the operation gets over the fault
  // For a save: how many of its fields (in the order written) hold their new bytes.
  int FieldsWritten = 0;
};

constexpr TFileFailure Ok = TFileFailure::None;

// Every field of a file must hold exactly its old or its new bytes, and the
// first Written fields their new ones; no other byte may change.
void ExpectFields(const TBytes& Disk, const TBytes& Old, const std::vector<std::pair<TField, TBytes>>& Fields,
                  int Written) {
  TBytes Expected = Old;
  for (std::size_t I = 0; I < Fields.size(); ++I) {
    const auto& [Field, New] = Fields[I];
    const TBytes OnDisk(Disk.begin() + Field.Offset, Disk.begin() + Field.Offset + Field.Width);
    const TBytes Before(Old.begin() + Field.Offset, Old.begin() + Field.Offset + Field.Width);
    EXPECT_TRUE(OnDisk == Before || OnDisk == New) << "field at " << Field.Offset << " holds a mix";
    if (static_cast<int>(I) < Written) std::copy(New.begin(), New.end(), Expected.begin() + Field.Offset);
  }
  EXPECT_EQ(Disk, Expected);
}

// Runs Operation with Fault armed and returns what it returned.
template <typename TOperation>
auto RunWithFault(const TFault& Fault, TOperation Operation) {
  const int Descriptors = testsupport::OpenDescriptorCount();
  std::optional<TArmedFault> Armed(std::in_place, Fault);
  const auto Result = Operation();
  EXPECT_TRUE(Armed->Happened()) << "the operation never made that call";
  Armed.reset();
  EXPECT_EQ(testsupport::OpenDescriptorCount(), Descriptors) << "a descriptor was left open";
  return Result;
}

}  // namespace

TEST(PosixFileCalls, ALoadReportsEveryFailingCallAndGetsOverInterruptsAndShortReads) {
#ifdef EDITORS_HAVE_O_PATH
  // A load: a handle that opens nothing (O_PATH) and its fstat, the open of
  // that same file through it, the handle's close, a statx of the open file,
  // a pread per field, the close.
  const TFaultCase Cases[] = {
      {{TCall::OpenPath, 1, TFaultKind::Fail, ENOENT}, TFileFailure::CannotOpen},
      {{TCall::OpenPath, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Fail, EACCES}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Close, 1}, Ok},  // the handle's: it opened nothing, so nothing rides on it
      {{TCall::Statx, 1}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Pread, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Pread, 1, TFaultKind::Short}, Ok},
      {{TCall::Pread, 2, TFaultKind::ShortThenFail}, TFileFailure::ReadError},
      {{TCall::Close, 2}, TFileFailure::CloseError},
  };
#else
  // A load in the portable form: the path resolved and its last name looked
  // at (neither wrapped), the open, an fstat of the open file (a regular
  // file?) and another once it is ready (which file?), a pread per field,
  // the close.
  const TFaultCase Cases[] = {
      {{TCall::Open, 1, TFaultKind::Fail, EACCES}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Fstat, 2}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Pread, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Pread, 1, TFaultKind::Short}, Ok},
      {{TCall::Pread, 2, TFaultKind::ShortThenFail}, TFileFailure::ReadError},
      {{TCall::Close, 1}, TFileFailure::CloseError},
  };
#endif
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TRaceSettings Race;
  Race.Govt = 5;
  Race.Lucky = true;
  const TRaceRecordBytes Record = EncodeRaceRecord(Race);
  const TGameImage Image = TGameImage(testsupport::GameFileLength)
                               .Set(RaceNameField.Offset, {'O', 's', 'k', 'a', 'r', 'r', 'i', 0})
                               .Set(RaceRecord.Offset, TBytes(Record.begin(), Record.end()))
                               .Set(TreasuryField.Offset, {232, 3, 0, 0});
  Image.WriteTo(Path);

  for (const TFaultCase& Case : Cases) {
    SCOPED_TRACE(Describe(Case.Fault));
    const TLoadedRace Loaded = RunWithFault(Case.Fault, [&] { return LoadRace(Path); });
    EXPECT_EQ(Loaded.Status.Failure, Case.Expected);
    if (Case.Expected == Ok) {
      EXPECT_EQ(Loaded.RaceName, "Oskarri");
      EXPECT_EQ(Loaded.Settings, Race);
    }
    // A treasury load makes one read only.
    if (Case.Fault.Call != TCall::Pread || Case.Fault.Occurrence == 1) {
      const TLoadedTreasury Treasury = RunWithFault(Case.Fault, [&] { return LoadTreasury(Path); });
      EXPECT_EQ(Treasury.Status.Failure, Case.Expected);
      EXPECT_EQ(Treasury.Amount, Case.Expected == Ok ? 1000 : 0);
    }
    EXPECT_EQ(testsupport::ReadWholeFile(Path), Image.Bytes());
  }
}

TEST(PosixFileCalls, ARaceSaveReportsEveryFailingCallAndGetsOverInterruptsAndShortWrites) {
  // A save with a negative balance: the open as in a load (with the lock);
  // for marker A, the record and marker B in turn, a pread of the old bytes,
  // a statx (the file still reaches past the field) and the pwrite; the
  // flush; a statx (the file as the save left it); the close. Whatever fails after the first write, the old bytes of every
  // field written go back and are flushed again. (In the portable form an
  // fstat for each statx, after the open's own.)
#ifdef EDITORS_HAVE_O_PATH
  const TFaultCase Cases[] = {
      {{TCall::OpenPath, 1, TFaultKind::Fail, EACCES}, TFileFailure::CannotOpen},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Fail, EROFS}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Statx, 1}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Statx, 2}, TFileFailure::ReadError},
      {{TCall::Pwrite, 1, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Pwrite, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Pwrite, 2, TFaultKind::ShortThenFail}, TFileFailure::WriteError},
      {{TCall::Pwrite, 2, TFaultKind::Short}, Ok, 3},
      {{TCall::Statx, 4}, TFileFailure::ReadError},
      {{TCall::Pwrite, 3, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Fdatasync, 1}, TFileFailure::FlushError},
      {{TCall::Fdatasync, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Statx, 5}, TFileFailure::ReadError},
      // The system lets the file go even when close fails: it is opened again
      // to put the old bytes back.
      {{TCall::Close, 2}, TFileFailure::CloseError},
  };
#else
  const TFaultCase Cases[] = {
      {{TCall::Open, 1, TFaultKind::Fail, EROFS}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Fstat, 2}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Fstat, 3}, TFileFailure::ReadError},
      {{TCall::Pwrite, 1, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Pwrite, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Pwrite, 2, TFaultKind::ShortThenFail}, TFileFailure::WriteError},
      {{TCall::Pwrite, 2, TFaultKind::Short}, Ok, 3},
      {{TCall::Fstat, 5}, TFileFailure::ReadError},
      {{TCall::Pwrite, 3, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Fdatasync, 1}, TFileFailure::FlushError},
      {{TCall::Fdatasync, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Fstat, 6}, TFileFailure::ReadError},
      {{TCall::Close, 1}, TFileFailure::CloseError},
  };
#endif
  TRaceSettings Race;
  Race.Govt = 7;
  Race.Warlord = true;
  Race.Omni = true;
  const TRaceRecordBytes Record = EncodeRaceRecord(Race);
  const std::vector<std::pair<TField, TBytes>> Fields = {
      {NegativeBalanceMarkerA, {NegativeBalanceMarkerAValue}},
      {RaceRecord, TBytes(Record.begin(), Record.end())},
      {NegativeBalanceMarkerB, {NegativeBalanceMarkerBValue}},
  };
  for (const TFaultCase& Case : Cases) {
    SCOPED_TRACE(Describe(Case.Fault));
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    const TGameImage Image(testsupport::GameFileLength);
    Image.WriteTo(Path);
    TLoadedRace Loaded = LoadRace(Path);
    const TFileStatus Status =
        RunWithFault(Case.Fault, [&] { return SaveRace(Path, Loaded.File, Loaded.Bytes, Race, -4); });
    EXPECT_EQ(Status.Failure, Case.Expected);
    EXPECT_FALSE(Status.PartlyChanged());
    ExpectFields(testsupport::ReadWholeFile(Path), Image.Bytes(), Fields, Case.FieldsWritten);
  }
}

TEST(PosixFileCalls, TheReasonHasTheSystemsOwnWords) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TGameImage(testsupport::GameFileLength).WriteTo(Path);
  TFileSeen Loaded = testsupport::SeenOf(Path);
  const TFileStatus Status = RunWithFault({TCall::Pwrite, 1, TFaultKind::Fail, ENOSPC},
                                          [&] { return SaveTreasury(Path, Loaded, 5); });
  EXPECT_EQ(Status, (TFileStatus{TFileFailure::WriteError, ENOSPC}));
  EXPECT_EQ(FullReason(Status), "Write error: No space left on device");
}
