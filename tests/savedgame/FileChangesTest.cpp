// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a save does when its file changed after the load, on every system: a
// new file at the path under the number of the loaded one, the file rewritten
// in place by the game, another save running at the same time, and each of
// these between a failed close and the undo that follows it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FailingFiles.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "RaceFile.h"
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

// The game's newer save: other bytes all over, the editors' fields too.
TGameImage NewerGame() { return TGameImage(GameFileLength + 7).Set(0, {9, 9, 9}).Set(TreasuryField.Offset, {1, 2, 3, 4}); }

TGameImage WithAmount(TGameImage Image, std::int32_t Amount) {
  const auto Bytes = EncodeTreasury(Amount);
  return Image.Set(TreasuryField.Offset, {Bytes[0], Bytes[1], Bytes[2], Bytes[3]});
}

}  // namespace

TEST(FileChanges, ANewFileUnderTheNumberOfTheLoadedOneIsAnotherFile) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TGameImage(GameFileLength).WriteTo(Path);
  TLoadedRace Race = LoadRace(Path);
  TLoadedTreasury Treasury = LoadTreasury(Path);
  if (!testsupport::WriteAnewUnderTheSameNumber(Path, NewerGame())) GTEST_SKIP() << NoReuse;

  EXPECT_EQ(SaveRace(Path, Race.File, Race.Settings, -3), (TFileStatus{TFileFailure::Replaced, 0}));
  EXPECT_EQ(SaveTreasury(Path, Treasury.File, 5), (TFileStatus{TFileFailure::Replaced, 0}));
  EXPECT_EQ(ReadWholeFile(Path), NewerGame().Bytes());
}

TEST(FileChanges, AFileRewrittenInPlaceIsChangedForARaceSaveAndTheSameForATreasurySave) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TGameImage(GameFileLength).WriteTo(Path);
  TLoadedRace Race = LoadRace(Path);
  TLoadedTreasury Treasury = LoadTreasury(Path);
  testsupport::WaitForTheFileClockToTick();
  NewerGame().WriteTo(Path);  // truncated and written, in the same file
  if (testsupport::CreationTimeFollowsWrites()) {
    // Then the game's write made another file of it, to both saves.
    EXPECT_EQ(SaveRace(Path, Race.File, Race.Settings, -3), (TFileStatus{TFileFailure::Replaced, 0}));
    EXPECT_EQ(SaveTreasury(Path, Treasury.File, 5), (TFileStatus{TFileFailure::Replaced, 0}));
    EXPECT_EQ(ReadWholeFile(Path), NewerGame().Bytes());
    return;
  }
  ASSERT_EQ(testsupport::IdentityOf(Path), Treasury.File.Identity);
  // The race on screen is not from this file: refused.
  EXPECT_EQ(SaveRace(Path, Race.File, Race.Settings, -3), (TFileStatus{TFileFailure::Changed, 0}));
  EXPECT_EQ(ReadWholeFile(Path), NewerGame().Bytes());
  // The amount is the user's own, for this file: saved into it, and again.
  EXPECT_TRUE(SaveTreasury(Path, Treasury.File, 5).Ok());
  EXPECT_TRUE(SaveTreasury(Path, Treasury.File, 6).Ok());
  EXPECT_EQ(ReadWholeFile(Path), WithAmount(NewerGame(), 6).Bytes());
}

TEST(FileChanges, ARaceSaveThatFailedAndPutEverythingBackCanBeTriedAgain) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  TGameImage(GameFileLength).WriteTo(Path);
  TLoadedRace Race = LoadRace(Path);
  for (const TStep Step : {TStep::Flush, TStep::Close}) {
    TFailingFiles Failing({Step, 1});
    EXPECT_FALSE(SaveRace(Path, Race.File, Race.Settings, -3).Ok());
    EXPECT_EQ(ReadWholeFile(Path), TGameImage(GameFileLength).Bytes());
  }
  EXPECT_TRUE(SaveRace(Path, Race.File, Race.Settings, -3).Ok());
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

TEST(FileChanges, TheUndoAfterAFailedCloseWritesOnlyIntoTheFileAsTheSaveLeftIt) {
  // Between the failed close, which lets the file go, and the undo's open.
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
         TFileSeen Seen = testsupport::SeenOf(Path);
         return SaveTreasury(Path, Seen, 7).Ok();
       },
       [] { return WithAmount(TGameImage(GameFileLength), 7); }, TFileFailure::Changed},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Meanwhile);
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    TGameImage(GameFileLength).WriteTo(Path);
    TFileSeen Loaded = LoadTreasury(Path).File;
    bool Made = false;
    TFileStatus Status;
    {
      TFailingFiles Failing({{TStep::Close, 1},
                             {TStep::Open, 2, TStepFault::RunsAsUsual, 0, [&] { Made = Case.Do(Path); }}});
      Status = SaveTreasury(Path, Loaded, 5);
      EXPECT_TRUE(Failing.Happened());
    }
    if (!Made) {
      std::printf("skipped: %s\n", NoReuse);
      continue;
    }
    // Where the creation time follows every write, any write makes another file.
    const TFileFailure Undo =
        testsupport::CreationTimeFollowsWrites() && Case.Undo == TFileFailure::Changed ? TFileFailure::Replaced : Case.Undo;
    EXPECT_EQ(Status, (TFileStatus{TFileFailure::CloseError, testsupport::IoError, Undo, 0}));
    EXPECT_TRUE(Status.PartlyChanged());
    EXPECT_EQ(ReadWholeFile(Path), Case.Left().Bytes());
  }
}
