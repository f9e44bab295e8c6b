// What the benchmark measures, with the limits. Each throws when the library does not do its work.
#pragma once

#include <chrono>
#include <cstdint>

#include "bench/Report.h"
#include "platform/host/Host.h"
#include "platform/setup/ChromeUser.h"

namespace vo::bench {

inline constexpr int64_t kHeapLimit = int64_t{64} * 1024;

// Longer than any timer of a window.
inline constexpr std::chrono::seconds kSettlingTime{10};

// Through the DLL, whose feature module the host drives. Each closes the windows that it opens.
void MeasurePages(standin::CHost& host, CReport& report);
void MeasureWindows(standin::CHost& host, CReport& report);

// The DLL offers no way to these two alone, so the same object files are linked into this program.
// `chrome` is the profile that this program's own module sees.
void MeasurePreferences(const standin::CChromeUser& chrome, CReport& report);
void MeasureSuggestions(CReport& report);

}  // namespace vo::bench
