// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the library's own load and save sequences: run one step and return its
// status at once when it failed, so that no later step runs after a failure.

#include "FileStatus.h"

#define RETURN_IF_FAILED(Step)                 \
  do {                                         \
    const ::savedgame::TFileStatus StepStatus = (Step); \
    if (!StepStatus.Ok()) return StepStatus;   \
  } while (false)
