// The library's only look at the time. Tests steer it by replacing the system functions behind
// it, so nothing else may ask the system for the date or the uptime.
#pragma once

#include <cstdint>
#include <string>

namespace vo {

// Seconds since 1970, as the settings store them.
using UnixTime = int64_t;

inline constexpr UnixTime kNever = INT64_MAX;
inline constexpr UnixTime kSecondsPerDay = 86'400;

struct Date {
  int year;
  int month;
  int day;

  auto operator<=>(const Date&) const = default;
};

[[nodiscard]] UnixTime Now() noexcept;
[[nodiscard]] uint64_t GetUtcMilliseconds() noexcept;  // since 1970
[[nodiscard]] uint64_t UptimeMilliseconds() noexcept;

// All zeros for a time that the calendar does not reach.
[[nodiscard]] Date LocalDate(UnixTime time) noexcept;

// -1 for a date that the clock does not reach.
[[nodiscard]] UnixTime LocalMidnight(const Date& date) noexcept;

// The stored form, "2016-09-01".
[[nodiscard]] std::wstring FormatDate(const Date& date);

}  // namespace vo
