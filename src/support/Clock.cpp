#include "support/Clock.h"

#include <windows.h>

#include <sys/timeb.h>

#include <ctime>

#include "support/Format.h"

namespace vo {
namespace {

constexpr int kFirstYear = 1900;

}  // namespace

UnixTime Now() noexcept { return _time64(nullptr); }

uint64_t GetUtcMilliseconds() noexcept {
  __timeb64 now{};
  _ftime64(&now);
  return static_cast<uint64_t>(now.time) * 1000 + now.millitm;
}

uint64_t UptimeMilliseconds() noexcept { return GetTickCount64(); }

Date LocalDate(UnixTime time) noexcept {
  std::tm local{};
  if (_localtime64_s(&local, &time) != 0) return {};
  return {local.tm_year + kFirstYear, local.tm_mon + 1, local.tm_mday};
}

UnixTime LocalMidnight(const Date& date) noexcept {
  std::tm local{.tm_mday = date.day,
                .tm_mon = date.month - 1,
                .tm_year = date.year - kFirstYear,
                .tm_isdst = -1};
  return _mktime64(&local);
}

std::wstring FormatDate(const Date& date) {
  return Format(L"{:4}-{:02}-{:02}", date.year, date.month, date.day);
}

}  // namespace vo
