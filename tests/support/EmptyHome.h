// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs part of a test in a fresh copy of the test program whose home and XDG
// folders are new empty folders, to see what the program leaves in them.

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// In the test program as started by the test runner: starts this program
// again on the current test alone, with HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
// XDG_DATA_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR empty, and with Argument
// in the environment, waits for it, and returns every file or folder then
// found in those folders (empty when nothing was left). In that second copy
// it runs Body(Argument) instead and returns nothing. A failure in either
// copy fails the test.
std::vector<std::string> WhatIsLeftInAnEmptyHome(const std::string& Argument,
                                                 const std::function<void(const std::string&)>& Body);

}  // namespace testsupport
