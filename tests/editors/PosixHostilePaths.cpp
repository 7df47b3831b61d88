// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths that Linux allows and Windows does not: markup tags, and line breaks
// in the folder's and the file's names.
#include "HostilePaths.h"

namespace editortests {

const std::vector<THostilePath>& HostilePaths() {
  static const std::vector<THostilePath> Paths = {
      EntitiesInTheNames,
      // A path holds no "/" but its separators: markup without closing tags.
      {"Markup", "<b><i>bold &amp;", "<img src=x>&lt;.GAM"},
      {"LineBreaks", "two\nlines", "A\r\nB.GAM", "two\u23CElines/A\u23CE\u23CEB.GAM"},
  };
  return Paths;
}

}  // namespace editortests
