// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts and colours the windows ask for by name.

#include <QColor>
#include <QFont>
#include <QPalette>

namespace window {

// "Arial": on Linux fontconfig answers with a metric-compatible face such as
// Liberation Sans. Sizes are in pixels.
QFont Arial(int PixelSize, bool Bold = false);
// The desktop's own user-interface font at the given pixel size.
QFont SystemFont(int PixelSize);

// The colours both windows are drawn in, whatever the desktop's theme: a
// light face, white fields and black text, the ground that the purple and
// red status texts are chosen for. On a light desktop they look as Qt's own
// light style does.
QPalette LightPalette();

inline constexpr QRgb Purple = qRgb(128, 0, 128);
inline constexpr QRgb Red = qRgb(255, 0, 0);

}  // namespace window
