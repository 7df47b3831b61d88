// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the name of every module (the program and each DLL) loaded in the
// running processes whose program file is NAME, one a line, and exits with 1
// when no such process runs. Usage: list-modules NAME
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

std::wstring Wide(const char* Text) {
  const int Length = MultiByteToWideChar(CP_UTF8, 0, Text, -1, nullptr, 0);
  std::wstring Result(static_cast<std::size_t>(Length > 0 ? Length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text, -1, Result.data(), Length);
  Result.resize(Result.size() - 1);
  return Result;
}

void PrintUtf8(const wchar_t* Text) {
  const int Length = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
  std::string Result(static_cast<std::size_t>(Length > 0 ? Length : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text, -1, Result.data(), Length, nullptr, nullptr);
  std::printf("%s\n", Result.c_str());
}

// The modules of one process; false when they cannot be listed.
bool PrintModules(DWORD ProcessId) {
  const HANDLE Modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, ProcessId);
  if (Modules == INVALID_HANDLE_VALUE) return false;
  MODULEENTRY32W Module{};
  Module.dwSize = sizeof Module;
  bool Any = false;
  for (BOOL More = Module32FirstW(Modules, &Module); More; More = Module32NextW(Modules, &Module)) {
    PrintUtf8(Module.szModule);
    Any = true;
  }
  CloseHandle(Modules);
  return Any;
}

}  // namespace

int main(int ArgC, char** ArgV) {
  if (ArgC != 2) {
    std::fprintf(stderr, "usage: list-modules NAME\n");
    return 2;
  }
  const std::wstring Name = Wide(ArgV[1]);
  const HANDLE Processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (Processes == INVALID_HANDLE_VALUE) return 1;
  PROCESSENTRY32W Process{};
  Process.dwSize = sizeof Process;
  bool Found = false;
  for (BOOL More = Process32FirstW(Processes, &Process); More; More = Process32NextW(Processes, &Process))
    if (lstrcmpiW(Process.szExeFile, Name.c_str()) == 0) Found = PrintModules(Process.th32ProcessID) || Found;
  CloseHandle(Processes);
  if (!Found) std::fprintf(stderr, "list-modules: no running %s whose modules could be listed\n", ArgV[1]);
  return Found ? 0 : 1;
}
