// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's warning sound, for a refused key.

#include <functional>

namespace window {

void Beep();

// Replaces the sound while set, for the tests: a beep cannot be heard headless.
extern std::function<void()> BeepSound;

}  // namespace window
