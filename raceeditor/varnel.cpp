// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The race editor's start-up: title, desktop entry, the one window, the event loop.
#include "Application.h"
#include "Main.h"

int main(int ArgC, char** ArgV) {
  window::TApplication Application(ArgC, ArgV);
  window::TApplication::SetTitle(QStringLiteral("TAVREK2 Race Editor"));
  window::TApplication::SetDesktopEntry(QStringLiteral("org.tavrekeditors.Varnel"));
  TForm1 Window;
  Form1 = &Window;
  return Application.Run(Window);
}
