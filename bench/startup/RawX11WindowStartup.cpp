// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark on X: a window of the race editor's
// size made directly with Xlib, with no toolkit, filled with the face colour
// at its first exposure: the floor of what any program pays to show a window.
#include <X11/Xlib.h>

#include "StartupMarks.h"

int main() {
  bench::Mark("main");
  Display* Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) return 1;
  bench::Mark("application");
  const int ScreenNumber = DefaultScreen(Connection);
  const Window Shown = XCreateSimpleWindow(Connection, RootWindow(Connection, ScreenNumber), 0, 0, 570, 374, 0,
                                           BlackPixel(Connection, ScreenNumber), WhitePixel(Connection, ScreenNumber));
  XStoreName(Connection, Shown, "TAVREK2 Race Editor 1.2");
  XSelectInput(Connection, Shown, ExposureMask);
  XColor Face{};
  Face.red = Face.green = Face.blue = 0xefef;
  XAllocColor(Connection, DefaultColormap(Connection, ScreenNumber), &Face);
  const GC Painter = XCreateGC(Connection, Shown, 0, nullptr);
  XSetForeground(Connection, Painter, Face.pixel);
  bench::Mark("built");
  XMapWindow(Connection, Shown);
  for (XEvent Event;;) {
    XNextEvent(Connection, &Event);
    if (Event.type != Expose || Event.xexpose.count != 0) continue;
    bench::Mark("paint");
    XFillRectangle(Connection, Shown, Painter, 0, 0, 570, 374);
    // Until the server has drawn it.
    XSync(Connection, False);
    bench::Mark("painted");
    break;
  }
  XFreeGC(Connection, Painter);
  XCloseDisplay(Connection);
  return 0;
}
