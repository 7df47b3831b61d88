// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up benchmark under Windows: a window of the race
// editor's size made directly with the Win32 API, with no toolkit, filled
// with the face colour at its first paint: the floor of what any Windows
// program pays to show a window.
#include <windows.h>

#include "StartupMarks.h"

namespace {

constexpr UINT FirstPaintDone = WM_APP + 1;

LRESULT CALLBACK WindowProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  static bool Painted = false;
  switch (Message) {
    case WM_PAINT: {
      if (!Painted) bench::Mark("paint");
      PAINTSTRUCT Paint;
      const HDC Device = BeginPaint(Window, &Paint);
      FillRect(Device, &Paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
      EndPaint(Window, &Paint);
      // Marked once the message loop comes back, as a Qt program's is.
      if (!Painted) PostMessageW(Window, FirstPaintDone, 0, 0);
      Painted = true;
      return 0;
    }
    case FirstPaintDone:
      bench::Mark("painted");
      DestroyWindow(Window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(Window, Message, WParam, LParam);
  }
}

}  // namespace

int main() {
  bench::Mark("main");
  const HINSTANCE Instance = GetModuleHandleW(nullptr);
  WNDCLASSW Class{};
  Class.lpfnWndProc = WindowProcedure;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  Class.lpszClassName = L"RawWindow";
  if (RegisterClassW(&Class) == 0) return 1;
  bench::Mark("application");
  const HWND Window = CreateWindowExW(0, Class.lpszClassName, L"TAVREK2 Race Editor 1.2", WS_OVERLAPPEDWINDOW,
                                      CW_USEDEFAULT, CW_USEDEFAULT, 570, 374, nullptr, nullptr, Instance, nullptr);
  if (Window == nullptr) return 1;
  bench::Mark("built");
  ShowWindow(Window, SW_SHOWNORMAL);
  MSG Message;
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return 0;
}
