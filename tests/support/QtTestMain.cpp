// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: one QApplication, headless unless a platform
// is asked for, then every test.
#include <gtest/gtest.h>

#include <QApplication>

int main(int ArgC, char** ArgV) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&ArgC, ArgV);
  QApplication Application(ArgC, ArgV);
  return RUN_ALL_TESTS();
}
