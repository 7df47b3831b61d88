// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both editors' windows do alike where only Linux can make the case: a
// path with markup tags, which Windows names cannot hold.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "EditorSuite.h"
#include "EditorUnderTest.h"
#include "GameFiles.h"
#include "QtPrinters.h"

using editortests::MakeEditorUnderTest;
using testsupport::TTempDir;

TEST(EDITOR_SUITE(Window), APathWithMarkupShowsLiterally) {
  TTempDir Dir;
  auto Editor = MakeEditorUnderTest();
  // A path holds no "/" but its separators: markup without closing tags.
  const std::string Folder = Dir.File("<b><i>bold &amp;");
  std::filesystem::create_directory(Folder);
  const std::string Path = Folder + "/<img src=x>&lt;.GAM";
  Editor->MakeGameAt(Path);
  Editor->Open(Path);
  Editor->ExpectShowsTheGame(Path);
  EXPECT_EQ(Editor->Facts.StatusLabel->textFormat(), Qt::PlainText);
  EXPECT_TRUE(Editor->Facts.StatusLabel->toolTip().contains(QString::fromStdString(Path).toHtmlEscaped()));
}
