// A failure at every step of every load and save: the caller is told, no
// descriptor is left open, and each field on the disk holds its old bytes or
// its new ones, never a mix.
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

TEST(FileFaults, ALoadReportsEveryFailingStep) {
  const TFaultCase Cases[] = {
      {{TCall::Stat, 1, TFaultKind::Fail, ENOENT}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Fail, EACCES}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Pread, 1, TFaultKind::Interrupt}, Ok},
      {{TCall::Pread, 1, TFaultKind::Short}, Ok},
      {{TCall::Pread, 2, TFaultKind::ShortThenFail}, TFileFailure::ReadError},
      {{TCall::Close, 1}, TFileFailure::CloseError},
  };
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

TEST(FileFaults, ARaceSaveIsWholeOrLeavesTheFileAsItWas) {
  // A save with a negative balance: stat, open, fstat; for marker A, the
  // record and marker B in turn, a read of the old bytes and the write; the
  // flush; close. Whatever fails after the first write, the old bytes of every
  // field written go back and are flushed again.
  const TFaultCase Cases[] = {
      {{TCall::Stat, 1, TFaultKind::Fail, EACCES}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Fail, EROFS}, TFileFailure::CannotOpen},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Pwrite, 1, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Pwrite, 1, TFaultKind::Interrupt}, Ok, 3},
      {{TCall::Pread, 2}, TFileFailure::ReadError},
      {{TCall::Pwrite, 2}, TFileFailure::WriteError},
      {{TCall::Pwrite, 2, TFaultKind::ShortThenFail}, TFileFailure::WriteError},
      {{TCall::Pwrite, 2, TFaultKind::Short}, Ok, 3},
      {{TCall::Pread, 3}, TFileFailure::ReadError},
      {{TCall::Pwrite, 3, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Fdatasync, 1}, TFileFailure::FlushError},
      {{TCall::Fdatasync, 1, TFaultKind::Interrupt}, Ok, 3},
      // The system lets the file go even when close fails: it is opened again
      // to put the old bytes back.
      {{TCall::Close, 1}, TFileFailure::CloseError},
  };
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
    const TFileIdentity Loaded = testsupport::IdentityOf(Path);
    const TFileStatus Status = RunWithFault(Case.Fault, [&] { return SaveRace(Path, Loaded, Race, -4); });
    EXPECT_EQ(Status.Failure, Case.Expected);
    EXPECT_FALSE(Status.PartlyChanged());
    ExpectFields(testsupport::ReadWholeFile(Path), Image.Bytes(), Fields, Case.FieldsWritten);
  }
}

TEST(FileFaults, ATreasurySaveIsWholeOrLeavesTheFileAsItWas) {
  const TFaultCase Cases[] = {
      {{TCall::Stat, 1}, TFileFailure::CannotOpen},
      {{TCall::Open, 1, TFaultKind::Fail, EACCES}, TFileFailure::CannotOpen},
      {{TCall::Fstat, 1}, TFileFailure::CannotOpen},
      {{TCall::Pread, 1}, TFileFailure::ReadError},
      {{TCall::Pwrite, 1, TFaultKind::Fail, ENOSPC}, TFileFailure::WriteError},
      {{TCall::Pwrite, 1, TFaultKind::ShortThenFail}, TFileFailure::WriteError},
      {{TCall::Pwrite, 1, TFaultKind::Short}, Ok, 1},
      {{TCall::Pwrite, 1, TFaultKind::Interrupt}, Ok, 1},
      {{TCall::Fdatasync, 1}, TFileFailure::FlushError},
      {{TCall::Close, 1}, TFileFailure::CloseError},
  };
  for (const TFaultCase& Case : Cases) {
    SCOPED_TRACE(Describe(Case.Fault));
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    const TGameImage Image(testsupport::GameFileLength);
    Image.WriteTo(Path);
    const TFileIdentity Loaded = testsupport::IdentityOf(Path);
    const TFileStatus Status = RunWithFault(Case.Fault, [&] { return SaveTreasury(Path, Loaded, -2147483647); });
    EXPECT_EQ(Status.Failure, Case.Expected);
    EXPECT_FALSE(Status.PartlyChanged());
    ExpectFields(testsupport::ReadWholeFile(Path), Image.Bytes(), {{TreasuryField, {1, 0, 0, 128}}},
                 Case.FieldsWritten);
  }
}

TEST(FileFaults, WhenTheOldBytesCannotGoBackTheStatusSaysTheFileMayBeChanged) {
  // The write of marker B fails, and so does every write after it: marker A
  // and the record keep their new bytes.
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const TGameImage Image(testsupport::GameFileLength);
  Image.WriteTo(Path);
  TRaceSettings Race;
  Race.Tolerant = true;
  Race.Telepath = true;
  const TRaceRecordBytes Record = EncodeRaceRecord(Race);
  const TFileIdentity Loaded = testsupport::IdentityOf(Path);
  const TFileStatus Status = RunWithFault({TCall::Pwrite, 3, TFaultKind::FailFromThenOn, EIO},
                                          [&] { return SaveRace(Path, Loaded, Race, -6); });
  EXPECT_EQ(Status, (TFileStatus{TFileFailure::WriteError, EIO, TFileFailure::WriteError, EIO}));
  EXPECT_EQ(ShortReason(Status), "The file may be partly changed");
  EXPECT_EQ(FullReason(Status),
            "Write error: Input/output error; putting the old bytes back failed too (Write error: "
            "Input/output error); the file may be partly changed");
  EXPECT_EQ(testsupport::ReadWholeFile(Path), TGameImage(Image)
                                                  .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
                                                  .Set(RaceRecord.Offset, TBytes(Record.begin(), Record.end()))
                                                  .Bytes());

  // A flush that keeps failing, and a close that does: the old bytes were
  // written back but may not be on the disk, which the status must not hide.
  const struct {
    TFault Fault;
    TFileFailure Failure;
  } Unsure[] = {
      {{TCall::Fdatasync, 1, TFaultKind::FailFromThenOn, EIO}, TFileFailure::FlushError},
      {{TCall::Close, 1, TFaultKind::FailFromThenOn, EIO}, TFileFailure::CloseError},
  };
  for (const auto& Case : Unsure) {
    SCOPED_TRACE(Describe(Case.Fault));
    const TFileStatus Treasury =
        RunWithFault(Case.Fault, [&] { return SaveTreasury(Path, Loaded, 5); });
    EXPECT_EQ(Treasury, (TFileStatus{Case.Failure, EIO, Case.Failure, EIO}));
  }
}
