// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A chosen path reaches the file layer as UTF-8 on Windows, whatever the
// ANSI code page, so that every name the dialog can show can be opened, and
// with the system's separators.
#include <gtest/gtest.h>

#include <QString>

#include "Dialogs.h"
#include "FieldMap.h"
#include "GameFiles.h"
#include "Treasury.h"

TEST(PathForTheSystem, IsUtf8AndOpensANameOutsideTheCodePage) {
  testsupport::TTempDir Dir;
  const QString Name = QStringLiteral("Sch\u00E4tze-\u6E38\u620F-\u0418\u0433\u0440\u0430.GAM");
  const QString Path = QString::fromStdString(Dir.Path()) + QLatin1Char('/') + Name;
  const std::string ForTheSystem = window::PathForTheSystem(Path);
  EXPECT_EQ(ForTheSystem, Dir.Path() + "\\Sch\xC3\xA4tze-\xE6\xB8\xB8\xE6\x88\x8F-\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0.GAM");

  testsupport::TGameImage(savedgame::TreasuryFileMinimumLength).Set(savedgame::TreasuryField.Offset, {7, 0, 0, 0})
      .WriteTo(ForTheSystem);
  const savedgame::TLoadedTreasury Loaded = savedgame::LoadTreasury(ForTheSystem);
  ASSERT_TRUE(Loaded.Status.Ok()) << savedgame::FullReason(Loaded.Status);
  EXPECT_EQ(Loaded.Amount, 7);
}
