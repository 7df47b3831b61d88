// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: one QApplication, headless unless a platform
// is asked for, then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int ArgC, char** ArgV) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
  // Where the session names no runtime folder, Qt makes one of its own in
  // /tmp as it starts, and leaves it there: the tests give it one that goes
  // with them.
  const QTemporaryDir Runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && Runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
#endif
  testing::InitGoogleTest(&ArgC, ArgV);
  QApplication Application(ArgC, ArgV);
  return RUN_ALL_TESTS();
}
