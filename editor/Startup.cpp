// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "Application.h"
#include "MainWindow.h"

namespace editor {

// Application is made before the window and, as locals are destroyed in reverse order, outlives
// it. An empty step is skipped, so the default Steps runs the plain start-up.
int Start(int ArgC, char** ArgV, const TEditor& Editor, const TStartupSteps& Steps) {
  window::TApplication Application(ArgC, ArgV);
  if (Steps.ApplicationMade) Steps.ApplicationMade();
  window::TApplication::SetTitle(Editor.Title);
  window::TApplication::SetDesktopEntry(Editor.DesktopEntry);
  const std::unique_ptr<window::TMainWindow> Window = Editor.MakeWindow();
  if (Steps.WindowMade) Steps.WindowMade(*Window);
  return Application.Run(*Window);
}

}  // namespace editor
