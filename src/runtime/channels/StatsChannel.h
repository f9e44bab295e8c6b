// The client of the product's statistics server.
#pragma once

#include <windows.h>

#include <cstdint>

namespace vo {

// Waits for the server. A request that cannot be sent is lost: nothing is retried later.
[[nodiscard]] HRESULT SendStatsWriteRequest(const wchar_t* group, const wchar_t* counter,
                                            uint32_t value) noexcept;

// The local date as the number yyyymmdd; 0 when the clock is beyond the calendar.
[[nodiscard]] uint32_t GetTodayAsNumber() noexcept;

}  // namespace vo
