// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupMarks.h"

#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace bench {
namespace {

// Prints each moment as a name and nanoseconds since the start time in BENCH_EXEC_NS. That start
// must come from the same clock: CLOCK_MONOTONIC here, or time since 1970 under Windows.
long long NowNs() {
#ifdef _WIN32
  // 100-nanosecond ticks since 1601, which wine takes from Linux's CLOCK_REALTIME.
  FILETIME Now;
  GetSystemTimePreciseAsFileTime(&Now);
  const unsigned long long Ticks = (static_cast<unsigned long long>(Now.dwHighDateTime) << 32) | Now.dwLowDateTime;
  constexpr unsigned long long TicksFrom1601To1970 = 116444736000000000ULL;
  return static_cast<long long>(Ticks - TicksFrom1601To1970) * 100;
#else
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
#endif
}

}  // namespace

void Mark(const char* Name) {
  // Read first, so that looking up the variable and printing do not count towards this mark.
  const long long Now = NowNs();
  // Unset counts as 0, which prints the raw clock value.
  const char* Exec = std::getenv("BENCH_EXEC_NS");
  std::printf("mark %s %lld\n", Name, Now - (Exec ? std::atoll(Exec) : 0));
  std::fflush(stdout);
}

}  // namespace bench
