// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A path that Linux allows and Windows does not, in the treasury editor:
// line breaks in the folder's and the file's names.
#include <QUrl>
#include <filesystem>

#include "FieldMap.h"
#include "GameFiles.h"
#include "Gestures.h"
#include "QtPrinters.h"
#include "TreasuryEditorWindow.h"

using savedgame::TreasuryField;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TBytes;
using testsupport::TGameImage;
using testsupport::TTempDir;
using treasurytests::WithTreasury;

TEST_F(TreasuryEditor, APathWithLineBreaksShowsOnOneLineAndSavesIntoThatFile) {
  TTempDir Dir;
  const std::string Folder = Dir.File("two\nlines");
  std::filesystem::create_directory(Folder);
  const std::string Path = Folder + "/A\r\nB.GAM";
  TGameImage(GameFileLength).Set(TreasuryField.Offset, {5, 0, 0, 0}).WriteTo(Path);
  const TBytes Before = ReadWholeFile(Path);
  TForm1& F = Form();
  ASSERT_TRUE(testsupport::DropOn(F.Panel2, {{QUrl::fromLocalFile(QString::fromStdString(Path))}, {}}));
  EXPECT_EQ(F.FileName, QString::fromStdString(Path)) << "the path itself is kept as it is";
  EXPECT_EQ(F.FileNameLabel->text(),
            QString::fromStdString(Dir.Path()) + QString::fromUtf8("/two\u23CElines/A\u23CE\u23CEB.GAM"));
  EXPECT_FALSE(F.FileNameLabel->text().contains('\n'));
  TypeAmount("6");
  Save();
  EXPECT_EQ(Status(), "Game Saved!");
  EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, {6, 0, 0, 0}));
}
