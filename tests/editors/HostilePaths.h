// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths to a saved game that a window could show wrongly or lose on the way
// to the file, made of what this system's names may hold: each must show as
// it is, on one line, and the game must save into that very file.

#include <vector>

namespace editortests {

struct THostilePath {
  const char* Name;    // letters and digits, for a test's name
  const char* Folder;  // a folder of the scratch folder holding the game, or "" for none
  const char* File;    // the saved game's name (UTF-8)
  // How the status line shows the path after the scratch folder and its
  // separator, where that differs from the path (UTF-8).
  const char* Shown = nullptr;
};

// Markup in the characters every system allows in a name: entities that rich
// text would turn into tags, ampersands and quotes.
inline constexpr THostilePath EntitiesInTheNames = {"Entities", "&lt;b&gt;bold &amp; 'quoted'", "&lt;i&gt;&#60;&.GAM"};

// This system's paths, EntitiesInTheNames among them.
const std::vector<THostilePath>& HostilePaths();

}  // namespace editortests
