// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the command line that a value of the current user's registry holds,
// as a package manager runs an uninstaller's UninstallString or
// QuietUninstallString: the whole line handed to CreateProcess as it is,
// waited for, and its exit code returned as this program's own. Ends with 125
// when the value cannot be read or the command cannot be started.
// Usage: run-registered KEY VALUE   (KEY under HKEY_CURRENT_USER)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int CannotRun = 125;

}  // namespace

int wmain(int ArgC, wchar_t** ArgV) {
  if (ArgC != 3) {
    std::fwprintf(stderr, L"usage: run-registered KEY VALUE\n");
    return CannotRun;
  }
  DWORD Size = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, ArgV[1], ArgV[2], RRF_RT_REG_SZ, nullptr, nullptr, &Size) != ERROR_SUCCESS) {
    std::fwprintf(stderr, L"run-registered: no value %ls in HKCU\\%ls\n", ArgV[2], ArgV[1]);
    return CannotRun;
  }
  // CreateProcessW may write into the command line it is given.
  std::wstring CommandLine(Size / sizeof(wchar_t) + 1, L'\0');
  if (RegGetValueW(HKEY_CURRENT_USER, ArgV[1], ArgV[2], RRF_RT_REG_SZ, nullptr, CommandLine.data(), &Size) !=
      ERROR_SUCCESS)
    return CannotRun;
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  if (!CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Process)) {
    std::fwprintf(stderr, L"run-registered: cannot start %ls (error %lu)\n", CommandLine.c_str(), GetLastError());
    return CannotRun;
  }
  CloseHandle(Process.hThread);
  WaitForSingleObject(Process.hProcess, INFINITE);
  DWORD ExitCode = CannotRun;
  GetExitCodeProcess(Process.hProcess, &ExitCode);
  CloseHandle(Process.hProcess);
  return static_cast<int>(ExitCode);
}
