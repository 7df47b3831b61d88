// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The treasury editor's start-up: title, desktop entry, the one window, the event loop.
#include "Application.h"
#include "Money.h"

int main(int ArgC, char** ArgV) {
  window::TApplication Application(ArgC, ArgV);
  window::TApplication::SetTitle(QStringLiteral("TAVREK Bucks"));
  window::TApplication::SetDesktopEntry(QStringLiteral("org.tavrekeditors.Coffrex"));
  TForm1 Window;
  Form1 = &Window;
  return Application.Run(Window);
}
