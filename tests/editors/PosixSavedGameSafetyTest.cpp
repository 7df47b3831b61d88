// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both editors promise about the saved game where only Linux can make
// the fault for real or see it: a full disk (a small tmpfs), and nothing
// written outside the saved game (the program run again with empty home and
// XDG folders).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "EmptyHome.h"
#include "GameFiles.h"
#include "QtPrinters.h"
#include "SmallDisk.h"

using editortests::MakeEditorUnderTest;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

TEST(EDITOR_SUITE(SavedGame), AFullDiskLeavesTheFileAsItWas) {
  testsupport::TSmallDisk Disk(256 * 1024);
  if (!Disk.Mounted()) GTEST_SKIP() << Disk.Why();
  auto Editor = MakeEditorUnderTest();
  // The game's bytes are on the disk except the page of the editor's main
  // field, which is a hole: writing it needs a page, and none is left.
  TTempDir Scratch;
  Editor->MakeGameAt(Scratch.File("GAME.GAM"));
  const std::string Path = Disk.File("GAME.GAM");
  Disk.WriteWithHole(Path, ReadWholeFile(Scratch.File("GAME.GAM")), Editor->Facts.MainFieldOffset);
  Disk.FillUp();
  const TBytes Before = ReadWholeFile(Path);

  Editor->Open(Path);
  Editor->Edit();
  Editor->Save();
  EXPECT_EQ(Editor->Status(), "Not saved: Write error");
  EXPECT_EQ(ReadWholeFile(Path), Before);
  EXPECT_TRUE(Editor->StillHoldsTheEdit());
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
    EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
    EXPECT_EQ(ReadWholeFile(Game), Editor->Saved(Before));
    Editor->Open(Game);
  });
  EXPECT_TRUE(Left.empty()) << testing::PrintToString(Left);
}
