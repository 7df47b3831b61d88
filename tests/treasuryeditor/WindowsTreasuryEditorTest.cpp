// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A path in the treasury editor with what Windows allows in names and others
// may not hold alike: letters outside the code page, an ampersand, a quote.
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

TEST_F(TreasuryEditor, APathOutsideTheCodePageShowsAsItIsAndSavesIntoThatFile) {
  TTempDir Dir;
  const std::string Folder = Dir.File("\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 & \xE6\xB8\xB8\xE6\x88\x8F");
  std::filesystem::create_directory(testsupport::FileSystemPath(Folder));
  const std::string Path = Folder + "\\Tom's #2.GAM";
  TGameImage(GameFileLength).Set(TreasuryField.Offset, {5, 0, 0, 0}).WriteTo(Path);
  const TBytes Before = ReadWholeFile(Path);
  TForm1& F = Form();
  ASSERT_TRUE(testsupport::DropOn(F.Panel2, {{QUrl::fromLocalFile(QString::fromStdString(Path))}, {}}));
  EXPECT_EQ(F.FileName, QString::fromStdString(Path));
  EXPECT_EQ(F.FileNameLabel->text(), QString::fromStdString(Path));
  TypeAmount("6");
  Save();
  EXPECT_EQ(Status(), "Game Saved!");
  EXPECT_EQ(ReadWholeFile(Path), WithTreasury(Before, {6, 0, 0, 0}));
}
