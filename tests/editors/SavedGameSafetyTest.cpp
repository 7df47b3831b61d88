// What both editors promise about the saved game, run against each editor's
// real window: a failed save leaves the file as it was, a save writes only
// into the file that was opened, and nothing is written anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "EmptyHome.h"
#include "FaultInjection.h"
#include "GameFiles.h"
#include "QtPrinters.h"
#include "SmallDisk.h"

using editortests::MakeEditorUnderTest;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

namespace {

namespace fs = std::filesystem;

// What can stand at the saved game's path by the time of a save, after it
// was opened: none of it may be written to.
struct TSwap {
  const char* Name;
  // Puts something else at Path; Elsewhere is another saved game the user can write.
  void (*Put)(const std::string& Path, const std::string& Elsewhere);
};

const TSwap Swaps[] = {
    {"a symlink to another file",
     [](const std::string& Path, const std::string& Elsewhere) {
       fs::remove(Path);
       fs::create_symlink(Elsewhere, Path);
     }},
    {"a hard link to another file",
     [](const std::string& Path, const std::string& Elsewhere) {
       fs::remove(Path);
       fs::create_hard_link(Elsewhere, Path);
     }},
    {"a copy moved over it, as a game writing a new save does",
     [](const std::string& Path, const std::string&) {
       const std::string Copy = Path + ".new";
       fs::copy_file(Path, Copy);
       fs::rename(Copy, Path);
     }},
};

constexpr const char* ReplacedStatus = "Not saved: The file was replaced since it was opened";

}  // namespace

TEST(EDITOR_SUITE(SavedGame), ASaveWritesOnlyIntoTheFileThatWasOpened) {
  for (const TSwap& Swap : Swaps) {
    SCOPED_TRACE(Swap.Name);
    TTempDir Dir;
    auto Editor = MakeEditorUnderTest();
    const std::string Path = Dir.File("GAME.GAM");
    Editor->MakeGameAt(Path);
    // Another user's file, in a folder of its own.
    fs::create_directory(Dir.File("private"));
    const std::string Elsewhere = Dir.File("private/OTHER.GAM");
    Editor->MakeGameAt(Elsewhere);
    fs::permissions(Elsewhere, fs::perms::owner_read | fs::perms::owner_write);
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

TEST(EDITOR_SUITE(SavedGame), EveryLaterSaveChecksTheFileAgain) {
  auto Editor = MakeEditorUnderTest();
  if (!Editor->KeepsTheFileAfterASave()) GTEST_SKIP() << "this editor forgets its file after a save";
  for (const TSwap& Swap : Swaps) {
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
    ASSERT_EQ(Editor->Status(), Editor->SavedStatus());
    Swap.Put(Path, Elsewhere);
    const TBytes AtPath = ReadWholeFile(Path);
    Editor->Edit();
    Editor->Save();
    EXPECT_EQ(Editor->Status(), ReplacedStatus);
    EXPECT_EQ(ReadWholeFile(Elsewhere), Other);
    EXPECT_EQ(ReadWholeFile(Path), AtPath);
  }
}

TEST(EDITOR_SUITE(SavedGame), AFullDiskLeavesTheFileAsItWas) {
  testsupport::TSmallDisk Disk(256 * 1024);
  if (!Disk.Mounted()) GTEST_SKIP() << Disk.Why();
  auto Editor = MakeEditorUnderTest();
  // The game's bytes are on the disk except the page of the editor's main
  // field, which is a hole: writing it needs a page, and none is left.
  TTempDir Scratch;
  Editor->MakeGameAt(Scratch.File("GAME.GAM"));
  const std::string Path = Disk.File("GAME.GAM");
  Disk.WriteWithHole(Path, ReadWholeFile(Scratch.File("GAME.GAM")), Editor->MainFieldOffset());
  Disk.FillUp();
  const TBytes Before = ReadWholeFile(Path);

  Editor->Open(Path);
  Editor->Edit();
  Editor->Save();
  EXPECT_EQ(Editor->Status(), "Not saved: Write error");
  EXPECT_EQ(ReadWholeFile(Path), Before);
  EXPECT_TRUE(Editor->StillHoldsTheEdit());
}

TEST(EDITOR_SUITE(SavedGame), AFailedFlushOrCloseLeavesTheFileAsItWas) {
  using testsupport::TCall;
  const struct {
    testsupport::TFault Fault;
    const char* Shown;
  } Faults[] = {
      {{TCall::Fdatasync, 1}, "Not saved: Could not write to disk"},
      {{TCall::Close, 1}, "Not saved: Could not close the file"},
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
      testsupport::TArmedFault Armed(Case.Fault);
      Editor->Save();
      EXPECT_TRUE(Armed.Happened());
    }
    EXPECT_EQ(Editor->Status(), Case.Shown);
    EXPECT_EQ(ReadWholeFile(Path), Before);
    EXPECT_TRUE(Editor->StillHoldsTheEdit());
  }
  Editor->Save();
  EXPECT_EQ(Editor->Status(), Editor->SavedStatus());
  EXPECT_EQ(ReadWholeFile(Path), Editor->Saved(Before));
}

TEST(EDITOR_SUITE(SavedGame), NothingIsWrittenOutsideTheSavedGame) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const std::vector<std::string> Left = testsupport::WhatIsLeftInAnEmptyHome(Path, [](const std::string& Game) {
    // A whole session: open, edit, save, and open once more.
    auto Editor = MakeEditorUnderTest();
    Editor->MakeGameAt(Game);
    const TBytes Before = ReadWholeFile(Game);
    Editor->Open(Game);
    Editor->Edit();
    Editor->Save();
    EXPECT_EQ(Editor->Status(), Editor->SavedStatus());
    EXPECT_EQ(ReadWholeFile(Game), Editor->Saved(Before));
    Editor->Open(Game);
  });
  EXPECT_TRUE(Left.empty()) << testing::PrintToString(Left);
}
