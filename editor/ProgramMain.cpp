// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every editor program's main: the start-up of Startup.h, with the editor
// that add_editor (cmake/Editors.cmake) made this program for.
#include "Startup.h"

int main(int ArgC, char** ArgV) { return editor::Start(ArgC, ArgV, editor::ThisEditor()); }
