// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark: an empty Qt main window of an
// editor's size. Usage: bare-window-startup race|treasury
#include <QApplication>
#include <QMainWindow>
#include <cstring>

#include "FirstPaint.h"

int main(int ArgC, char** ArgV) {
  bench::Mark("main");
  const bool Race = ArgC > 1 && std::strcmp(ArgV[1], "race") == 0;
  QApplication Application(ArgC, ArgV);
  bench::Mark("application");
  QMainWindow Window;
  Window.setFixedSize(Race ? QSize(570, 374) : QSize(247, 136));
  Window.setWindowTitle(Race ? QStringLiteral("TAVREK2 Race Editor 1.2") : QStringLiteral("Tavrek Bucks"));
  bench::ReportFirstPaint(&Window);
  Window.show();
  return QApplication::exec();
}
