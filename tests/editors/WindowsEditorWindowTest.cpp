// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both editors' windows do alike with the forms of a path that only
// Windows has: every path shown with the system's "\", the long-path form of
// a saved game's path taken as that path, and the device form refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QUrl>
#include <functional>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "QtPrinters.h"

using editortests::MakeEditorUnderTest;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

TEST(EDITOR_SUITE(Window), EveryPathIsShownWithTheSystemsSeparators) {
  TTempDir Dir;
  const std::string Path = Dir.File("GAME.GAM");
  const QString Shown = QString::fromStdString(Path);
  ASSERT_TRUE(Shown.contains(u'\\') && !Shown.contains(u'/'));
  const QString WithSlashes = QDir::fromNativeSeparators(Shown);
  // Typed into the dialog with "/", and dropped (a dropped file comes as an address).
  const std::function<void(editortests::TEditorUnderTest&)> Ways[] = {
      [&](editortests::TEditorUnderTest& Editor) { Editor.Open(WithSlashes.toStdString()); },
      [&](editortests::TEditorUnderTest& Editor) {
        ASSERT_TRUE(testsupport::DropOn(Editor.Facts.DropTargets.front(), {{QUrl::fromLocalFile(WithSlashes)}, {}}));
      },
  };
  for (const auto& Open : Ways) {
    auto Editor = MakeEditorUnderTest();
    Editor->MakeGameAt(Path);
    Open(*Editor);
    Editor->ExpectShowsTheGame(Path);
    EXPECT_EQ(Editor->FileName(), Shown);
    EXPECT_TRUE(Editor->Facts.StatusLabel->toolTip().contains(Shown.toHtmlEscaped()));
  }
}

TEST(EDITOR_SUITE(Window), TheLongPathFormOfAPathOpensAndSavesThatFile) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const std::string Path = Dir.File("GAME.GAM");
  Editor->MakeGameAt(Path);
  const TBytes Before = ReadWholeFile(Path);
  const std::string LongForm = "\\\\?\\" + Path;
  Editor->Open(LongForm);
  Editor->ExpectShowsTheGame(LongForm);
  Editor->Edit();
  Editor->Save();
  EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
  EXPECT_EQ(ReadWholeFile(Path), Editor->Saved(Before));
}

TEST(EDITOR_SUITE(Window), TheDeviceFormOfAPathIsRefusedAsNoSavedGamesPath) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  const std::string Path = Dir.File("GAME.GAM");
  Editor->MakeGameAt(Path);
  const TBytes Before = ReadWholeFile(Path);
  Editor->Open("\\\\.\\" + Path);
  EXPECT_EQ(Editor->Status(), "Not a path to a saved game");
  Editor->ExpectShowsNoGame();
  EXPECT_EQ(ReadWholeFile(Path), Before);
}
