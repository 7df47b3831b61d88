// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A failure at every step of every load and save, on every system (a failing
// file under the real save code): the caller is told, and each field on the
// disk holds its old bytes or its new ones, never a mix. Where putting the
// old bytes back fails too, the status says that the file may be changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "FailingFiles.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "SystemFile.h"
#include "Treasury.h"

using namespace savedgame;
using testsupport::TBytes;
using testsupport::TFailingFiles;
using testsupport::TFileFault;
using testsupport::TGameImage;
using testsupport::THeldForSaving;
using testsupport::TStep;
using testsupport::TStepFault;
using testsupport::TTempDir;

namespace {

struct TFaultCase {
  std::vector<TFileFault> Faults;
  TFileFailure Expected;
  TFileFailure ExpectedUndo = TFileFailure::None;
  // For a save: how many of its fields (in the order written) then hold their new bytes.
  int FieldsNew = 0;
};

std::string Describe(const std::vector<TFileFault>& Faults) {
  std::string Text;
  for (const TFileFault& Fault : Faults) Text += (Text.empty() ? "" : ", ") + testsupport::Describe(Fault);
  return Text;
}

// Runs Operation with Faults armed and returns what it returned.
template <typename TOperation>
auto RunWithFaults(const std::vector<TFileFault>& Faults, TOperation Operation) {
  const int Handles = testsupport::OpenDescriptorCount();
  const auto Result = [&] {
    TFailingFiles Failing(Faults);
    auto Returned = Operation();
    EXPECT_TRUE(Failing.Happened()) << "the operation never reached that step";
    return Returned;
  }();
  EXPECT_EQ(testsupport::OpenDescriptorCount(), Handles) << "a file was left open";
  return Result;
}

TBytes Bytes(const TRaceRecordBytes& Record) { return TBytes(Record.begin(), Record.end()); }

// A save with a negative balance: the open; a read of each field checked
// (the race's own bytes, which must still be as loaded); for marker A, the
// record and marker B in turn, a read of the old bytes, a look at the file (it must
// still reach past the field) and the write; the flush; a look at how the
// file stands (for an undo after a failed close); the close. Whatever fails
// after the first write, every field written gets its old bytes back and they
// are flushed again; after a failed close, in the file opened again.
std::vector<TFaultCase> SaveFaults(int Checked, int Fields) {
  const int Error = testsupport::IoError;
  std::vector<TFaultCase> Cases = {{{{TStep::Open, 1}}, TFileFailure::CannotOpen}};
  for (int Field = 1; Field <= Checked; ++Field) Cases.push_back({{{TStep::Read, Field}}, TFileFailure::ReadError});
  for (int Field = 1; Field <= Fields; ++Field) {
    Cases.push_back({{{TStep::Read, Checked + Field}}, TFileFailure::ReadError});
    Cases.push_back({{{TStep::Look, Field}}, TFileFailure::ReadError});
    Cases.push_back({{{TStep::Write, Field, TStepFault::Fails, testsupport::DiskFullError}}, TFileFailure::WriteError});
    Cases.push_back({{{TStep::Write, Field, TStepFault::WritesHalfThenFails}}, TFileFailure::WriteError});
  }
  Cases.push_back({{{TStep::Flush, 1}}, TFileFailure::FlushError});
  Cases.push_back({{{TStep::Look, Fields + 1}}, TFileFailure::ReadError});
  Cases.push_back({{{TStep::Close, 1}}, TFileFailure::CloseError});
  // And where the old bytes cannot go back: a write (the last field's
  // fails, and so does the undo's first), the flush (the old bytes are back
  // but may not be on the disk), the reopen after a failed close, and the
  // close of that reopened file.
  if (Fields > 1)
    Cases.push_back({{{TStep::Write, Fields, TStepFault::FailsFromThenOn}}, TFileFailure::WriteError,
                     TFileFailure::WriteError, Fields - 1});
  Cases.push_back({{{TStep::Flush, 1, TStepFault::FailsFromThenOn}}, TFileFailure::FlushError,
                   TFileFailure::FlushError});
  Cases.push_back({{{TStep::Close, 1}, {TStep::Open, 2, TStepFault::Fails, Error}}, TFileFailure::CloseError,
                   TFileFailure::CannotOpen, Fields});
  Cases.push_back({{{TStep::Close, 1, TStepFault::FailsFromThenOn}}, TFileFailure::CloseError,
                   TFileFailure::CloseError});
  return Cases;
}

// Every field must hold exactly its old or its new bytes, the first Written
// ones their new; no other byte may change.
void ExpectFields(const TBytes& Disk, const TBytes& Old, const std::vector<std::pair<TField, TBytes>>& Fields,
                  int Written) {
  TBytes Expected = Old;
  for (std::size_t I = 0; I < Fields.size(); ++I) {
    const auto& [Field, New] = Fields[I];
    if (static_cast<int>(I) < Written) std::copy(New.begin(), New.end(), Expected.begin() + Field.Offset);
  }
  EXPECT_EQ(Disk, Expected);
}

void ExpectSaveFaults(int Checked, const std::vector<std::pair<TField, TBytes>>& Fields,
                      const std::function<TFileStatus(const std::string&, TFileSeen&)>& Save) {
  for (const TFaultCase& Case : SaveFaults(Checked, static_cast<int>(Fields.size()))) {
    SCOPED_TRACE(Describe(Case.Faults));
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    const TGameImage Image(testsupport::GameFileLength);
    Image.WriteTo(Path);
    TFileSeen Seen = testsupport::SeenOf(Path);
    const TFileStatus Status = RunWithFaults(Case.Faults, [&] { return Save(Path, Seen); });
    EXPECT_EQ(Status.Failure, Case.Expected);
    EXPECT_EQ(Status.UndoFailure, Case.ExpectedUndo);
    ExpectFields(testsupport::ReadWholeFile(Path), Image.Bytes(), Fields, Case.FieldsNew);
  }
}

}  // namespace

TEST(FileFaults, ALoadReportsEveryFailingStep) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TRaceSettings Race;
  Race.Govt = 5;
  Race.Lucky = true;
  const TGameImage Image = TGameImage(testsupport::GameFileLength)
                               .Set(RaceNameField.Offset, {'O', 's', 'k', 'a', 'r', 'r', 'i', 0})
                               .Set(RaceRecord.Offset, Bytes(EncodeRaceRecord(Race)))
                               .Set(TreasuryField.Offset, {232, 3, 0, 0});
  Image.WriteTo(Path);
  const TFaultCase Cases[] = {
      {{{TStep::Open, 1}}, TFileFailure::CannotOpen},
      {{{TStep::Read, 1}}, TFileFailure::ReadError},
      {{{TStep::Read, 2}}, TFileFailure::ReadError},
      {{{TStep::Read, 3}}, TFileFailure::ReadError},
      {{{TStep::Read, 4}}, TFileFailure::ReadError},
      {{{TStep::Close, 1}}, TFileFailure::CloseError},
  };
  for (const TFaultCase& Case : Cases) {
    SCOPED_TRACE(Describe(Case.Faults));
    const TLoadedRace Loaded = RunWithFaults(Case.Faults, [&] { return LoadRace(Path); });
    EXPECT_EQ(Loaded.Status.Failure, Case.Expected);
    EXPECT_EQ(Loaded.File, TFileSeen{});
    EXPECT_EQ(Loaded.Bytes, TRaceBytes{});
    // A treasury load reads one field only.
    if (!(Case.Faults.front().Step == TStep::Read && Case.Faults.front().Occurrence > 1)) {
      const TLoadedTreasury Treasury = RunWithFaults(Case.Faults, [&] { return LoadTreasury(Path); });
      EXPECT_EQ(Treasury.Status.Failure, Case.Expected);
      EXPECT_EQ(Treasury.Amount, 0);
    }
    EXPECT_EQ(testsupport::ReadWholeFile(Path), Image.Bytes());
  }
}

TEST(FileFaults, ARaceSaveIsWholeOrLeavesTheFileAsItWas) {
  TRaceSettings Race;
  Race.Govt = 7;
  Race.Warlord = true;
  Race.Omni = true;
  const std::vector<std::pair<TField, TBytes>> Fields = {
      {NegativeBalanceMarkerA, {NegativeBalanceMarkerAValue}},
      {RaceRecord, Bytes(EncodeRaceRecord(Race))},
      {NegativeBalanceMarkerB, {NegativeBalanceMarkerBValue}},
  };
  ExpectSaveFaults(4, Fields, [&](const std::string& Path, TFileSeen& Seen) {
    return SaveRace(Path, Seen, testsupport::RaceBytesOf(Path), Race, -4);
  });
}

TEST(FileFaults, ATreasurySaveIsWholeOrLeavesTheFileAsItWas) {
  ExpectSaveFaults(0, {{TreasuryField, {1, 0, 0, 128}}},
                   [](const std::string& Path, TFileSeen& Seen) { return SaveTreasury(Path, Seen, -2147483647); });
}

TEST(FileFaults, WhenTheOldBytesCannotGoBackTheStatusSaysTheFileMayBeChanged) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const TGameImage Image(testsupport::GameFileLength);
  Image.WriteTo(Path);
  TRaceSettings Race;
  Race.Tolerant = true;
  Race.Telepath = true;
  const TRaceRecordBytes Record = EncodeRaceRecord(Race);
  TLoadedRace Loaded = LoadRace(Path);
  const TFileStatus Status = RunWithFaults({{TStep::Write, 3, TStepFault::FailsFromThenOn}},
                                           [&] { return SaveRace(Path, Loaded.File, Loaded.Bytes, Race, -6); });
  EXPECT_EQ(Status, (TFileStatus{TFileFailure::WriteError, testsupport::IoError, TFileFailure::WriteError,
                                 testsupport::IoError}));
  EXPECT_EQ(ShortReason(Status), "The file may be partly changed");
  const std::string Words = SystemFailure(TFileFailure::WriteError, testsupport::IoError).OsWords;
  ASSERT_FALSE(Words.empty());
  EXPECT_EQ(FullReason(Status), "Write error: " + Words + "; putting the old bytes back failed too (Write error: " +
                                    Words + "); the file may be partly changed");
  EXPECT_EQ(testsupport::ReadWholeFile(Path), TGameImage(Image)
                                                  .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
                                                  .Set(RaceRecord.Offset, TBytes(Record.begin(), Record.end()))
                                                  .Bytes());
}

TEST(FileFaults, ASaveWaitsForABusyFileUpToTheLimitOfItsTries) {
  // Another save of these programs holds the file (on Windows: a program
  // that lets others only read it), for real, through the first Busy tries
  // of a save's open, and lets it go just before the next; the pauses
  // between the tries take no time here.
  const int Limit = NativeBusyWait.Attempts;
  ASSERT_GT(Limit, 2);
  TRaceSettings Race;
  Race.Govt = 3;
  Race.Trader = true;
  const TRaceRecordBytes Record = EncodeRaceRecord(Race);
  const std::int32_t Amount = 41;
  for (const int Busy : {0, 1, 2, Limit - 1, Limit}) {
    for (const bool Racing : {true, false}) {
      SCOPED_TRACE(std::string(Racing ? "race save" : "treasury save") + ", busy at " + std::to_string(Busy) +
                   " of " + std::to_string(Limit) + " tries");
      TTempDir Dir;
      const std::string Path = Dir.File("GAME.GAM");
      const TGameImage Image(testsupport::GameFileLength);
      Image.WriteTo(Path);
      TLoadedRace Loaded = LoadRace(Path);
      std::optional<THeldForSaving> Other;
      if (Busy > 0) {
        Other.emplace(Path);
        ASSERT_TRUE(Other->Held());
      }
      const testsupport::TPausesAtOnce Pauses;
      TFileStatus Status;
      {
        TFailingFiles Freeing({TStep::Open, Busy + 1, TStepFault::RunsAsUsual, 0, [&Other] { Other.reset(); }});
        Status = Racing ? SaveRace(Path, Loaded.File, Loaded.Bytes, Race, -1)
                        : SaveTreasury(Path, Loaded.File, Amount);
        EXPECT_EQ(Freeing.Steps(TStep::Open), std::min(Busy + 1, Limit));
      }
      const int Tries = std::min(Busy + 1, Limit);
      EXPECT_EQ(Pauses.Pauses(), std::vector(static_cast<std::size_t>(Tries - 1), NativeBusyWait.Pause));
      if (Busy < Limit) {
        EXPECT_TRUE(Status.Ok()) << FullReason(Status);
        const TGameImage Saved =
            Racing ? TGameImage(Image)
                         .Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
                         .Set(RaceRecord.Offset, Bytes(Record))
                         .Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue})
                   : TGameImage(Image).Set(TreasuryField.Offset, {Amount, 0, 0, 0});
        EXPECT_EQ(testsupport::ReadWholeFile(Path), Saved.Bytes());
      } else {
        EXPECT_EQ(Status, THeldForSaving::Refusal());
        EXPECT_EQ(testsupport::ReadWholeFile(Path), Image.Bytes());
      }
    }
  }
}
