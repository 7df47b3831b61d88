// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A broken property stops the fuzzer with the reason; libFuzzer then saves
// the input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(Condition)                                                        \
  do {                                                                               \
    if (!(Condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #Condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
