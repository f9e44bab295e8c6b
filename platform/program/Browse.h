#pragma once

#include "sdk/host/BrowserType.h"

namespace vo::standin {

// Runs the browser for a user until its last window is closed, and answers the exit code. Settings
// and counters stay in the machine's data folder from one run to the next.
[[nodiscard]] int Browse(BrowserType browser);

}  // namespace vo::standin
