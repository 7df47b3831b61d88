// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// An editor's own start-up (editor/Startup.h, as its program runs it), with
// its moments marked; made for every editor (bench/CMakeLists.txt).
#include "FirstPaint.h"
#include "MainWindow.h"
#include "Startup.h"

int main(int ArgC, char** ArgV) {
  bench::Mark("main");
  editor::TStartupSteps Steps;
  Steps.ApplicationMade = [] { bench::Mark("application"); };
  Steps.WindowMade = [](window::TMainWindow& Window) {
    // The window's own first-activation work, marked on both sides.
    window::TEvent Activate = Window.OnActivate;
    Window.OnActivate = [Activate] {
      bench::Mark("activate");
      Activate();
      bench::Mark("activated");
    };
    bench::ReportFirstPaint(&Window);
  };
  return editor::Start(ArgC, ArgV, editor::ThisEditor(), Steps);
}
