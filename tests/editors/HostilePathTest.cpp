// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game at a path made to confuse the window (HostilePaths.h, with the
// rows of each system), run against each editor's real window: opened
// through the Open dialog and dropped, it shows as it is, as plain text on
// one line, and the edited game saves into that very file.
#include <gtest/gtest.h>

#include <QUrl>
#include <filesystem>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "HostilePaths.h"
#include "QtPrinters.h"
#include "ShownWhole.h"

using editortests::HostilePaths;
using editortests::MakeEditorUnderTest;
using editortests::THostilePath;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TTempDir;

namespace {

class EDITOR_SUITE(Path) : public testing::TestWithParam<std::size_t> {};

std::string PathName(const testing::TestParamInfo<std::size_t>& Info) { return HostilePaths()[Info.param].Name; }

// The path of Hostile in Dir, with its folder made.
std::string Make(const THostilePath& Hostile, const TTempDir& Dir) {
  if (*Hostile.Folder == '\0') return Dir.File(Hostile.File);
  const std::string Folder = Dir.File(Hostile.Folder);
  std::filesystem::create_directory(testsupport::FileSystemPath(Folder));
  return Folder + testsupport::Separator + Hostile.File;
}

}  // namespace

TEST_P(EDITOR_SUITE(Path), ShowsAsItIsAndSavesIntoThatFile) {
  const THostilePath& Hostile = HostilePaths()[GetParam()];
  for (const bool Dropped : {false, true}) {
    SCOPED_TRACE(Dropped ? "dropped" : "opened");
    TTempDir Dir;
    auto Editor = MakeEditorUnderTest();
    const std::string Path = Make(Hostile, Dir);
    const QString Given = QString::fromStdString(Path);
    Editor->MakeGameAt(Path);
    const TBytes Before = ReadWholeFile(Path);
    if (Dropped) {
      ASSERT_TRUE(testsupport::DropOn(Editor->Facts.DropTargets.front(), {{QUrl::fromLocalFile(Given)}, {}}));
    } else {
      Editor->Open(Path);
    }

    Editor->ExpectShowsTheGame(Path);
    EXPECT_EQ(Editor->FileName(), Given) << "the path itself is kept as it is";
    const window::TLabel* Status = Editor->Facts.StatusLabel;
    const QString Shown =
        Hostile.Shown ? QString::fromStdString(Dir.Path() + testsupport::Separator + Hostile.Shown) : Given;
    EXPECT_EQ(Status->text(), Shown);
    EXPECT_EQ(Status->textFormat(), Qt::PlainText);
    EXPECT_TRUE(Status->toolTip().contains(Given.toHtmlEscaped()));
    EXPECT_TRUE(testsupport::ShownOnOneLine(Status));

    Editor->Edit();
    Editor->Save();
    EXPECT_EQ(Editor->Status(), Editor->Facts.SavedStatus);
    EXPECT_EQ(ReadWholeFile(Path), Editor->Saved(Before));
  }
}

INSTANTIATE_EDITOR_SUITE_P(Hostile, EDITOR_SUITE(Path), testing::Range<std::size_t>(0, HostilePaths().size()),
                           PathName);
