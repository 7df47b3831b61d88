// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The treasury editor's own start-up (as in coffrex.cpp), with its moments marked.
#include "Application.h"
#include "FirstPaint.h"
#include "Money.h"

int main(int ArgC, char** ArgV) {
  bench::Mark("main");
  window::TApplication Application(ArgC, ArgV);
  bench::Mark("application");
  window::TApplication::SetTitle(QStringLiteral("TAVREK Bucks"));
  TForm1 Window;
  Form1 = &Window;
  // The window's own first-activation work, marked on both sides.
  window::TEvent Activate = Window.OnActivate;
  Window.OnActivate = [Activate] {
    bench::Mark("activate");
    Activate();
    bench::Mark("activated");
  };
  bench::ReportFirstPaint(&Window);
  return Application.Run(Window);
}
