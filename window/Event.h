#pragma once
// Event handlers of the controls: plain callables that the window sets. Every
// handler runs through Fire, so that no exception ever reaches Qt's event loop.

#include <functional>

namespace window {

using TEvent = std::function<void()>;

// Runs Handler when it is set. A failed text-to-integer conversion is shown in
// the conversion error box and any other exception in an error box; either
// way the handler ends there and the program carries on.
void Fire(const TEvent& Handler);

}  // namespace window
