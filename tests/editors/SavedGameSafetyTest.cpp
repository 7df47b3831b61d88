// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both editors promise about the saved game, run against each editor's
// real window on Linux and on Windows: a save writes only into the file that
// was opened, however the file at its path was swapped since (a new file
// under the number of the old one too); after the game saved in place, the
// race editor refuses only where the race itself changed, and the treasury
// editor saves into it; and a failed flush or close leaves the file as it was.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "FailingFiles.h"
#include "FileSwaps.h"
#include "GameFiles.h"
#include "FieldMap.h"
#include "QtPrinters.h"

using editortests::FileSwaps;
using editortests::MakeEditorUnderTest;
using editortests::TSwap;
using testsupport::FileSystemPath;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

namespace {

namespace fs = std::filesystem;

constexpr const char* ReplacedStatus = "Not saved: The file was replaced";
constexpr const char* RaceChangedStatus = "Not saved: The race was changed";

// The game's newer save of Before: another turn, other bytes in the editor's fields too.
TBytes NewerGame(TBytes Before) {
  for (std::size_t I = 0; I < Before.size(); I += 997) Before[I] = static_cast<std::uint8_t>(Before[I] ^ 0x5A);
  Before.push_back(42);
  return Before;
}

void Write(const std::string& Path, const TBytes& Bytes) {
  testsupport::TGameImage Image(Bytes.size());
  Image.Set(0, Bytes).WriteTo(Path);  // truncated and written, in the same file
}

}  // namespace

TEST(EDITOR_SUITE(SavedGame), ASaveWritesOnlyIntoTheFileThatWasOpened) {
  for (const TSwap& Swap : FileSwaps()) {
    SCOPED_TRACE(Swap.Name);
    TTempDir Dir;
    auto Editor = MakeEditorUnderTest();
    const std::string Path = Dir.File("GAME.GAM");
    Editor->MakeGameAt(Path);
    // Another user's file, in a folder of its own.
    fs::create_directory(FileSystemPath(Dir.File("private")));
    const std::string Elsewhere = Dir.File("private/OTHER.GAM");
    Editor->MakeGameAt(Elsewhere);
    fs::permissions(FileSystemPath(Elsewhere), fs::perms::owner_read | fs::perms::owner_write);
    const TBytes Other = ReadWholeFile(Elsewhere);

    Editor->Open(Path);
    Editor->Edit();
    Swap.Put(Path, Elsewhere);
    const TBytes AtPath = ReadWholeFile(Path);
    Editor->Save();
    EXPECT_EQ(Editor->Status(), ReplacedStatus);
    EXPECT_EQ(ReadWholeFile(Elsewhere), Other);
    EXPECT_EQ(ReadWholeFile(Path), AtPath);
    EXPECT_TRUE(Editor->StillHoldsTheEdit());
  }
}

TEST(EDITOR_SUITE(SavedGame), AGameSavedOverTheFileInPlaceStopsOnlyARaceThatItChanged) {
  const struct {
    const char* Name;
    bool RaceChanged;
  } Cases[] = {{"the race as it was", false}, {"another race name", true}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempDir Dir;
    auto Editor = MakeEditorUnderTest();
    const std::string Path = Dir.File("GAME.GAM");
    Editor->OpenAnEditedGame(Path);
    testsupport::WaitForTheFileClockToTick();
    TBytes Newer = NewerGame(ReadWholeFile(Path));
    if (Case.RaceChanged) Newer[savedgame::RaceNameField.Offset] ^= 0x20;
    Write(Path, Newer);
    Editor->Save();
    if (testsupport::CreationTimeFollowsWrites()) {
      // Then the game's write made another file of it, to both editors.
      EXPECT_EQ(Editor->Status(), ReplacedStatus);
      EXPECT_EQ(ReadWholeFile(Path), Newer);
    } else if (Case.RaceChanged && Editor->Facts.RefusesAChangedRace) {
      EXPECT_EQ(Editor->Status(), RaceChangedStatus);
      EXPECT_TRUE(Editor->Facts.StatusLabel->toolTip().contains("the name differs"));
      EXPECT_TRUE(Editor->Facts.StatusLabel->toolTip().contains("Open it again"));
      EXPECT_EQ(ReadWholeFile(Path), Newer);
      EXPECT_TRUE(Editor->StillHoldsTheEdit());
    } else {
      EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
      EXPECT_EQ(ReadWholeFile(Path), Editor->Saved(Newer));
    }
  }
}

TEST(EDITOR_SUITE(SavedGame), ANewFileUnderTheNumberOfTheOpenedOneIsNotSavedInto) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const std::string Path = Dir.File("GAME.GAM");
  Editor->OpenAnEditedGame(Path);
  const TBytes Newer = NewerGame(ReadWholeFile(Path));
  testsupport::TGameImage Image(Newer.size());
  Image.Set(0, Newer);
  if (!testsupport::WriteAnewUnderTheSameNumber(Path, Image))
    GTEST_SKIP() << "this file system gave the new file another number";
  Editor->Save();
  EXPECT_EQ(Editor->Status(), ReplacedStatus);
  EXPECT_EQ(ReadWholeFile(Path), Newer);
  EXPECT_TRUE(Editor->StillHoldsTheEdit());
}

TEST(EDITOR_SUITE(SavedGame), EveryLaterSaveChecksTheFileAgain) {
  auto Editor = MakeEditorUnderTest();
  if (!Editor->Facts.KeepsTheFileAfterASave) GTEST_SKIP() << "this editor forgets its file after a save";
  for (const TSwap& Swap : FileSwaps()) {
    SCOPED_TRACE(Swap.Name);
    TTempDir Dir;
    const std::string Path = Dir.File("GAME.GAM");
    Editor->MakeGameAt(Path);
    const std::string Elsewhere = Dir.File("OTHER.GAM");
    Editor->MakeGameAt(Elsewhere);
    const TBytes Other = ReadWholeFile(Elsewhere);

    Editor->Open(Path);
    Editor->Edit();
    Editor->Save();
    ASSERT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
    Swap.Put(Path, Elsewhere);
    const TBytes AtPath = ReadWholeFile(Path);
    Editor->Edit();
    Editor->Save();
    EXPECT_EQ(Editor->Status(), ReplacedStatus);
    EXPECT_EQ(ReadWholeFile(Elsewhere), Other);
    EXPECT_EQ(ReadWholeFile(Path), AtPath);
  }
}

TEST(EDITOR_SUITE(SavedGame), AFailedFlushOrCloseLeavesTheFileAsItWas) {
  using testsupport::TStep;
  const struct {
    testsupport::TFileFault Fault;
    const char* Shown;
  } Faults[] = {
      {{TStep::Flush, 1}, "Not saved: Could not write to disk"},
      {{TStep::Close, 1}, "Not saved: Could not close the file"},
  };
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const std::string Path = Dir.File("GAME.GAM");
  Editor->MakeGameAt(Path);
  const TBytes Before = ReadWholeFile(Path);
  Editor->Open(Path);
  Editor->Edit();
  for (const auto& Case : Faults) {
    SCOPED_TRACE(testsupport::Describe(Case.Fault));
    {
      testsupport::TFailingFiles Failing(Case.Fault);
      Editor->Save();
      EXPECT_TRUE(Failing.Happened());
    }
    EXPECT_EQ(Editor->Status(), Case.Shown);
    EXPECT_EQ(ReadWholeFile(Path), Before);
    EXPECT_TRUE(Editor->StillHoldsTheEdit());
  }
  Editor->Save();
  EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
  EXPECT_EQ(ReadWholeFile(Path), Editor->Saved(Before));
}
