// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every editor starts: the application, its title and desktop entry, the
// one window, the event loop. A program is this start-up with its own editor
// (ThisEditor, which add_editor in cmake/Editors.cmake writes from the
// editor's line); the start-up benchmark runs the very same, marking its steps.

#include <QString>
#include <functional>
#include <memory>

namespace window {
class TMainWindow;
}

namespace editor {

struct TEditor {
  // The name under which the running program is listed ("TAVREK2 Race Editor").
  QString Title;
  // The name of its desktop entry, without ".desktop".
  QString DesktopEntry;
  // Makes the program's one window, its TForm1, and points Form1 at it.
  std::unique_ptr<window::TMainWindow> (*MakeWindow)();
};

// The editor of this program.
TEditor ThisEditor();

// What the start-up benchmark marks between the steps: nothing in a program.
struct TStartupSteps {
  std::function<void()> ApplicationMade;
  std::function<void(window::TMainWindow& Window)> WindowMade;
};

// Starts Editor and runs its window until it is closed: the program's exit code.
int Start(int ArgC, char** ArgV, const TEditor& Editor, const TStartupSteps& Steps = {});

}  // namespace editor
