// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Event handlers of the controls: plain callables that the window sets. Every
// handler runs through Fire, so that no exception ever reaches Qt's event loop.

#include <functional>

namespace window {

using TEvent = std::function<void()>;

// Runs Handler when it is set. An exception ends the handler there: its
// message is shown in the error box (see MessageBoxes.h), a failed
// conversion's included, and the program carries on.
void Fire(const TEvent& Handler);

}  // namespace window
