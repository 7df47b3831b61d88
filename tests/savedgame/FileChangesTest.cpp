// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a save does when its file changed after the load, on every system and
// on every kind of file system that saved games live on: the game rewriting
// the file in place with the race as it was or another, a touch, a change of
// mode, the other editor's save, a new file moved over it, a new file under
// the number of the loaded one, another save running at the same time, and
// some of these between a failed close and the undo that follows it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "FailingFiles.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "GamePlaces.h"
#include "RaceFile.h"
#include "RaceRecordCodec.h"
#include "Treasury.h"

using namespace savedgame;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TFailingFiles;
using testsupport::TGameImage;
using testsupport::THeldForSaving;
using testsupport::TStep;
using testsupport::TStepFault;
using testsupport::TTempDir;

namespace {

constexpr const char* NoReuse = "this file system gave the new file another number";
constexpr const char* NoBirthTime = "the file layer reads no birth time here: the device and the inode alone tell";

// The game's newer save: other bytes all over, the editors' fields too.
TGameImage NewerGame() { return TGameImage(GameFileLength + 7).Set(0, {9, 9, 9}).Set(TreasuryField.Offset, {1, 2, 3, 4}); }

TGameImage WithAmount(TGameImage Image, std::int32_t Amount) {
  const auto Bytes = EncodeTreasury(Amount);
  return Image.Set(TreasuryField.Offset, {Bytes[0], Bytes[1], Bytes[2], Bytes[3]});
}

// The race the window shows once edited: over budget, so that a save writes
// the record and both markers.
TRaceSettings EditedRace() {
  TRaceSettings Race;
  Race.Govt = 6;
  Race.Lucky = true;
  Race.Omni = true;
  return Race;
}
constexpr std::int16_t EditedBalance = -3;
constexpr std::int32_t TypedAmount = 5;

TGameImage WithEditedRace(TGameImage Image) {
  const TRaceRecordBytes Record = EncodeRaceRecord(EditedRace());
  return Image.Set(NegativeBalanceMarkerA.Offset, {NegativeBalanceMarkerAValue})
      .Set(RaceRecord.Offset, testsupport::TBytes(Record.begin(), Record.end()))
      .Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue});
}

TFileStatus RaceChanged(unsigned Parts) {
  TFileStatus Status{TFileFailure::RaceChanged, 0};
  Status.ChangedParts = Parts;
  return Status;
}
const TFileStatus Saved = FileSuccess;
const TFileStatus Replaced{TFileFailure::Replaced, 0};

// The game saving its turn in place, in the same file, the same length:
// another turn's bytes elsewhere (the treasury too), and Race done to the
// race's own bytes.
bool TheGameSaves(const std::string& Path, const std::function<void(TGameImage&)>& Race) {
  TGameImage Turn(GameFileLength);
  Turn.Set(0, ReadWholeFile(Path)).Set(0, {9, 9, 9}).Set(TreasuryField.Offset, {1, 2, 3, 4});
  Race(Turn);
  Turn.WriteTo(Path);  // truncated and written, in the same file
  return true;
}

// What happens to the file between the load and the save, and what each
// editor's save of it then says.
struct TMeanwhile {
  const char* Name;
  std::function<bool(const std::string& Path)> Do;  // false: this file system cannot make it
  TFileStatus Race;
  TFileStatus Treasury;
  // Whether Do moves the file's change time, which wine takes for its
  // creation time.
  bool MovesTheChangeTime = true;
};

const std::vector<TMeanwhile>& Meanwhiles() {
  static const std::vector<TMeanwhile> Cases = {
      // On an overlay, the save's own open then copies the file up.
      {"nothing", [](const std::string&) { return true; }, Saved, Saved, false},
      {"the game saved its turn in place, the race as it was",
       [](const std::string& P) { return TheGameSaves(P, [](TGameImage&) {}); }, Saved, Saved},
      {"the game saved another race name in place",
       [](const std::string& P) {
         return TheGameSaves(P, [](TGameImage& G) { G.Set(RaceNameField.Offset, {'Y', 'r', 'r', 'i', 's', 0}); });
       },
       RaceChanged(RaceNamePart), Saved},
      {"the game saved another pick in place",
       [](const std::string& P) {
         return TheGameSaves(P, [](TGameImage& G) { G.Set(RaceRecord.Offset + 4, {0x7F}); });
       },
       RaceChanged(RacePicksPart), Saved},
      {"the game set a marker in place",
       [](const std::string& P) {
         return TheGameSaves(P, [](TGameImage& G) { G.Set(NegativeBalanceMarkerB.Offset, {NegativeBalanceMarkerBValue}); });
       },
       RaceChanged(RaceMarkersPart), Saved},
      {"the game saved another name and other picks in place",
       [](const std::string& P) {
         return TheGameSaves(P, [](TGameImage& G) {
           G.Set(RaceNameField.Offset, {'Q', 'i', 'n', 0}).Set(RaceRecord.Offset + 30, {0x11});
         });
       },
       RaceChanged(RaceNamePart | RacePicksPart), Saved},
      {"the file was touched",
       [](const std::string& P) {
         std::error_code Error;
         std::filesystem::last_write_time(testsupport::FileSystemPath(P),
                                          std::filesystem::file_time_type::clock::now(), Error);
         return !Error;
       },
       Saved, Saved},
      // Under wine the archive attribute leaves the change time as it was.
      {"its mode was changed", testsupport::ChangeTheModeOf, Saved, Saved, false},
      {"the treasury editor saved into it",
       [](const std::string& P) {
         TLoadedTreasury Other = LoadTreasury(P);
         return SaveTreasury(P, Other.File, 777).Ok();
       },
       Saved, Saved},
      {"another race editor saved another race into it",
       [](const std::string& P) {
         TLoadedRace Other = LoadRace(P);
         TRaceSettings Race = Other.Settings;
         Race.Govt = 1;
         return SaveRace(P, Other.File, Other.Bytes, Race, 2).Ok();
       },
       RaceChanged(RacePicksPart), Saved},
      {"a new file with the same race was moved over it",
       [](const std::string& P) {
         TGameImage Copy(GameFileLength);
         Copy.Set(0, ReadWholeFile(P)).WriteTo(P + ".new");
         std::filesystem::rename(testsupport::FileSystemPath(P + ".new"), testsupport::FileSystemPath(P));
         return true;
       },
       Replaced, Replaced},
  };
  return Cases;
}

class FileChangesOn : public testing::TestWithParam<int> {};

std::string PlaceName(const testing::TestParamInfo<int>& Info) {
  return testsupport::GamePlaces()[static_cast<std::size_t>(Info.param)].Name;
}

}  // namespace

// The race editor shows a race read from the file: it saves while the file
// still holds that race's bytes, whatever its times say, and never over
// another. The treasury editor writes an amount the user typed: it saves
// into the same file whatever else changed. Neither writes into another file.
TEST_P(FileChangesOn, ARaceIsSavedByItsOwnBytesAndAnAmountIntoTheSameFile) {
  const auto Place = testsupport::GamePlaces()[static_cast<std::size_t>(GetParam())].Make();
  if (!Place->Unavailable().empty()) GTEST_SKIP() << Place->Unavailable();
  for (const TMeanwhile& Case : Meanwhiles()) {
    for (const bool Race : {true, false}) {
      SCOPED_TRACE(std::string(Race ? "race save: " : "treasury save: ") + Case.Name);
      const std::string Path = Place->PutGame(TGameImage(GameFileLength));
      TLoadedRace LoadedRace = LoadRace(Path);
      TLoadedTreasury LoadedTreasury = LoadTreasury(Path);
      ASSERT_TRUE(LoadedRace.Status.Ok() && LoadedTreasury.Status.Ok()) << FullReason(LoadedRace.Status);
      testsupport::WaitForTheFileClockToTick();  // a tick, but well within the same second
      if (!Case.Do(Path)) {
        std::printf("not made on this file system: %s\n", Case.Name);
        break;
      }
      const TGameImage Before = TGameImage(GameFileLength).Set(0, ReadWholeFile(Path));
      const TFileStatus Status = Race ? SaveRace(Path, LoadedRace.File, LoadedRace.Bytes, EditedRace(), EditedBalance)
                                      : SaveTreasury(Path, LoadedTreasury.File, TypedAmount);
      // Where every write makes another file (wine), the file is always another one.
      const TFileStatus Expected =
          Case.MovesTheChangeTime && Place->WritesMakeAnotherFile() ? Replaced : Race ? Case.Race : Case.Treasury;
      EXPECT_EQ(Status, Expected) << FullReason(Status);
      const TGameImage After = !Status.Ok() ? Before : Race ? WithEditedRace(Before) : WithAmount(Before, TypedAmount);
      EXPECT_EQ(ReadWholeFile(Path), After.Bytes());
      // The treasury editor keeps its file: the next amount goes into it too.
      if (!Race && Status.Ok()) {
        EXPECT_TRUE(SaveTreasury(Path, LoadedTreasury.File, TypedAmount + 1).Ok());
        EXPECT_EQ(ReadWholeFile(Path), WithAmount(Before, TypedAmount + 1).Bytes());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFileSystem, FileChangesOn,
                         testing::Range(0, static_cast<int>(testsupport::GamePlaces().size())), PlaceName);

TEST(FileChanges, ARefusedRaceSaveSaysWhatOfTheRaceDiffers) {
  const struct {
    unsigned Parts;
    const char* Differ;
  } Cases[] = {
      {RaceNamePart, "the name differs"},
      {RacePicksPart, "the picks differ"},
      {RaceMarkersPart, "the markers differ"},
      {RaceNamePart | RacePicksPart, "the name and the picks differ"},
      {RaceNamePart | RacePicksPart | RaceMarkersPart, "the name, the picks and the markers differ"},
  };
  for (const auto& Case : Cases) {
    const TFailureText Text = FailureText("Not saved: ", RaceChanged(Case.Parts), "/games/GAME1.GAM");
    EXPECT_EQ(Text.Line, "Not saved: The race was changed");
    EXPECT_EQ(Text.Hint, std::string("Not saved: The race was changed since it was opened: ") + Case.Differ +
                             "\nOpen it again to edit it as it is now.\n/games/GAME1.GAM");
  }
}

TEST(FileChanges, ANewFileUnderTheNumberOfTheLoadedOneIsAnotherFile) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TGameImage(GameFileLength).WriteTo(Path);
  TLoadedRace Race = LoadRace(Path);
  TLoadedTreasury Treasury = LoadTreasury(Path);
  if (!testsupport::BirthTimeTells()) GTEST_SKIP() << NoBirthTime;
  if (!testsupport::WriteAnewUnderTheSameNumber(Path, NewerGame())) GTEST_SKIP() << NoReuse;

  EXPECT_EQ(SaveRace(Path, Race.File, Race.Bytes, Race.Settings, -3), Replaced);
  EXPECT_EQ(SaveTreasury(Path, Treasury.File, 5), Replaced);
  EXPECT_EQ(ReadWholeFile(Path), NewerGame().Bytes());
}

TEST(FileChanges, ARaceSaveThatFailedAndPutEverythingBackCanBeTriedAgain) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TGameImage(GameFileLength).WriteTo(Path);
  TLoadedRace Race = LoadRace(Path);
  for (const TStep Step : {TStep::Flush, TStep::Close}) {
    TFailingFiles Failing({Step, 1});
    EXPECT_FALSE(SaveRace(Path, Race.File, Race.Bytes, Race.Settings, -3).Ok());
    EXPECT_EQ(ReadWholeFile(Path), TGameImage(GameFileLength).Bytes());
  }
  EXPECT_TRUE(SaveRace(Path, Race.File, Race.Bytes, Race.Settings, -3).Ok());
}

TEST(FileChanges, ASecondSaveWaitsForTheFirstAndGivesUpOnlyAfterAWhile) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const TGameImage Image(GameFileLength);
  Image.WriteTo(Path);
  TFileSeen Loaded = LoadTreasury(Path).File;
  {
    THeldForSaving Other(Path);
    ASSERT_TRUE(Other.Held());
    EXPECT_EQ(SaveTreasury(Path, Loaded, 5), THeldForSaving::Refusal());
    EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());

    // Done a moment later: the save waits for it, then goes in.
    std::thread Finish([&Other] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      Other.Release();
    });
    EXPECT_TRUE(SaveTreasury(Path, Loaded, 5).Ok());
    Finish.join();
  }
  EXPECT_EQ(ReadWholeFile(Path), WithAmount(Image, 5).Bytes());
}

TEST(FileChanges, ASaveThatFailsLateNeverUndoesAnotherThatRanMeanwhile) {
  // The first save's flush stalls and fails while a second save of the same
  // file starts: the second waits for the first's undo, then saves.
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const TGameImage Image(GameFileLength);
  Image.WriteTo(Path);
  const TFileSeen Loaded = LoadTreasury(Path).File;
  std::thread Second;
  TFileStatus SecondStatus;
  const auto StartTheSecond = [&] {
    Second = std::thread([&] {
      TFileSeen Seen = Loaded;
      SecondStatus = SaveTreasury(Path, Seen, 7);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  };
  {
    TFailingFiles Failing({TStep::Flush, 1, TStepFault::Fails, testsupport::IoError, StartTheSecond});
    TFileSeen Seen = Loaded;
    const TFileStatus First = SaveTreasury(Path, Seen, 5);
    Second.join();
    EXPECT_EQ(First.Failure, TFileFailure::FlushError);
    EXPECT_FALSE(First.PartlyChanged());
  }
  if (testsupport::CreationTimeFollowsWrites()) {
    // The first save's writes, undone, made another file of it to the second.
    EXPECT_EQ(SecondStatus, (TFileStatus{TFileFailure::Replaced, 0}));
    EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());
    return;
  }
  EXPECT_TRUE(SecondStatus.Ok()) << FullReason(SecondStatus);
  EXPECT_EQ(ReadWholeFile(Path), WithAmount(Image, 7).Bytes());
}

TEST(FileChanges, ALoadWhileASaveRunsLeavesTheSavesHoldInPlace) {
  // Just before a save's flush, the same program loads the file and lets it
  // go again: the save still holds it against another program's save, and
  // lets it go, with every file it opened, once it is done.
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const TGameImage Image(GameFileLength);
  Image.WriteTo(Path);
  TFileSeen Loaded = LoadTreasury(Path).File;
  const int Handles = testsupport::OpenDescriptorCount();
  bool LoadedMeanwhile = false;
  bool HeldByAnother = true;
  {
    TFailingFiles During({TStep::Flush, 1, TStepFault::RunsAsUsual, 0, [&] {
                            LoadedMeanwhile = LoadRace(Path).Status.Ok();
                            HeldByAnother = THeldForSaving(Path).Held();
                          }});
    EXPECT_TRUE(SaveTreasury(Path, Loaded, TypedAmount).Ok());
    EXPECT_TRUE(During.Happened());
  }
  EXPECT_TRUE(LoadedMeanwhile);
  EXPECT_FALSE(HeldByAnother) << "another program's save could hold the file while this one ran";
  EXPECT_EQ(testsupport::OpenDescriptorCount(), Handles) << "a file was left open";
  EXPECT_TRUE(THeldForSaving(Path).Held()) << "the save still holds the file";
  EXPECT_EQ(ReadWholeFile(Path), WithAmount(Image, TypedAmount).Bytes());
}

TEST(FileChanges, TheUndoAfterAFailedCloseWritesOnlyIntoTheFileAsTheSaveLeftIt) {
  // Between the failed close, which lets the file go, and the undo's open;
  // with the system's clock, and with one that never moves, where only the
  // bytes this save wrote can tell that another program wrote them over.
  const struct {
    const char* Meanwhile;
    std::function<bool(const std::string& Path)> Do;  // false: not made here
    std::function<TGameImage()> Left;
    TFileFailure Undo;
  } Cases[] = {
      {"the game wrote a new file under the same number",
       [](const std::string& Path) { return testsupport::WriteAnewUnderTheSameNumber(Path, NewerGame()); },
       NewerGame, TFileFailure::Replaced},
      {"the game rewrote the file in place",
       [](const std::string& Path) {
         testsupport::WaitForTheFileClockToTick();
         NewerGame().WriteTo(Path);
         return true;
       },
       NewerGame, TFileFailure::Changed},
      {"another save went in",
       [](const std::string& Path) {
         TFileSeen Seen = LoadTreasury(Path).File;
         return SaveTreasury(Path, Seen, 7).Ok();
       },
       [] { return WithAmount(TGameImage(GameFileLength), 7); }, TFileFailure::Changed},
  };
  using testsupport::TFileClock;
  for (const TFileClock Clock : {TFileClock::AsTheSystemSays, TFileClock::Frozen}) {
    for (const auto& Case : Cases) {
      SCOPED_TRACE(std::string(Case.Meanwhile) + (Clock == TFileClock::Frozen ? ", the clock frozen" : ""));
      TTempDir Dir;
      const std::string Path = Dir.File("GAME.GAM");
      TGameImage(GameFileLength).WriteTo(Path);
      TFileSeen Loaded;
      {
        TFailingFiles Loading({}, Clock);
        Loaded = LoadTreasury(Path).File;
      }
      bool Made = false;
      TFileStatus Status;
      {
        TFailingFiles Failing({{TStep::Close, 1},
                               {TStep::Open, 2, TStepFault::RunsAsUsual, 0, [&] { Made = Case.Do(Path); }}},
                              Clock);
        Status = SaveTreasury(Path, Loaded, 5);
        EXPECT_TRUE(Failing.Happened());
      }
      if (!Made) {
        std::printf("skipped: %s\n", NoReuse);
        continue;
      }
      // Where the creation time follows every write, any write makes another
      // file; where no time tells, a new file under the same number is the
      // same one, changed.
      TFileFailure Undo = Case.Undo;
      if (Clock == TFileClock::Frozen) Undo = TFileFailure::Changed;
      else if (testsupport::CreationTimeFollowsWrites()) Undo = TFileFailure::Replaced;
      else if (!testsupport::BirthTimeTells()) Undo = TFileFailure::Changed;
      EXPECT_EQ(Status, (TFileStatus{TFileFailure::CloseError, testsupport::IoError, Undo, 0}));
      EXPECT_TRUE(Status.PartlyChanged());
      EXPECT_EQ(ReadWholeFile(Path), Case.Left().Bytes());
    }
  }
}
